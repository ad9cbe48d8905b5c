#pragma once

#include "game/uses_main.h"
#include "system/if_scene.h"

namespace mewcrest {

/// What all scenes do alike: the tune, the frame loop, and stopping cleanly. An override calls the base.
///
/// Whatever a scene holds ends with it, and `_remove` drops every touch registration in it, so most scenes have
/// nothing to tear down.
class Scene : public IFScene, protected UsesMain {
public:
    void _start() override { run(); }
    void _remove() override;
    void _delete() override {}
    void _taiki() override { halt(); }
    void _fukki() override { run(); }
    void _chudan() override {}
    void _active() override {}

    /// Started, and not being left.
    bool running() const { return static_cast<bool>(loop_); }

protected:
    /// `tune` may be empty.
    Scene(std::string_view symbol, std::string tune);

private:
    void run();
    void halt();

    std::string tune_;
    stage::Handle loop_;
};

}  // namespace mewcrest
