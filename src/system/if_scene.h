#pragma once

#include "stage/clip.h"

namespace mewcrest {

/// One screen of the game. The scene controller calls all of this but `play_loop`, which the scene runs itself.
class IFScene : public stage::Clip {
public:
    using Clip::Clip;

    /// The curtain opens on the new scene.
    virtual void _start() = 0;
    /// One frame.
    virtual void play_loop() = 0;
    /// The curtain is about to close: stop frames, touches, ads and the tune. The scene may never have started.
    virtual void _remove() = 0;
    /// The curtain has closed, and the scene is about to go.
    virtual void _delete() = 0;
    /// Parked (taiki) behind another scene, and back again (fukki).
    virtual void _taiki() = 0;
    virtual void _fukki() = 0;
    /// The game is suspended (chudan), and resumed.
    virtual void _chudan() = 0;
    virtual void _active() = 0;
};

}  // namespace mewcrest
