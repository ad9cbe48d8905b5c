#pragma once

#include <optional>

#include "host/desktop/window.h"
#include "host/memory.h"
#include "platform/device.h"

namespace host {

class DesktopDevice : public platform::Device {
public:
    DesktopDevice(Window& window, platform::Size screen) : window_(window), facts_{.screen = screen} {}

    const platform::DeviceFacts& facts() const override { return facts_; }
    std::size_t memory_in_use() const override { return resident_memory(); }
    void keep_awake() override {
        keeps_awake_ = true;
        window_.hold_off_screen_saver(true);
    }
    void exit(int code) override { exit_code_ = code; }

    /// A game that is out of sight doesn't keep the screen on.
    void set_in_front(bool in_front) { window_.hold_off_screen_saver(keeps_awake_ && in_front); }
    /// Set once the game is to end.
    std::optional<int> exit_code() const { return exit_code_; }

private:
    Window& window_;
    platform::DeviceFacts facts_;
    bool keeps_awake_ = false;
    std::optional<int> exit_code_;
};

}  // namespace host
