#pragma once

#include "game/panels/game_scene.h"

namespace mewcrest {

/// The fan (aogu) that wafts the food's smell to the cat: its swing, its sounds and the puffs.
class Fan : private UsesMain {
public:
    /// Takes over the scene's hidden `aogu`. `on_stroke` is called for every tap that is allowed.
    Fan(GameScene& scene, int area, std::function<void()> on_stroke);

    void allow(bool allowed) { aoguKyoka_ = allowed; }
    /// Allows or refuses it, and lets it look the part.
    void set_ready(bool ready);

    void bring_out();
    void put_away();
    /// Keeps it out of a photo, or brings it back if it is out.
    void set_concealed(bool concealed);

    void step();

private:
    void _aogu();
    /// Sends a puff of smell (kemuri) on its way.
    void kemuriCreate();

    GameScene& scene_;
    const int area_;
    std::function<void()> on_stroke_;
    stage::Clip& clip_ = scene_.child<stage::Clip>("aogu");

    bool aoguKyoka_ = false;
    bool out_ = false;
    bool concealed_ = false;
    /// The frames since the last swing was heard.
    Frames seCnt_ = 0;
    /// The puff's sound is still to come.
    bool kemuriSE_ = false;
};

}  // namespace mewcrest
