#pragma once

#include "game/island/island_permissions.h"
#include "game/panels/game_scene.h"

namespace mewcrest {

/// The fan (aogu) that wafts the food's smell to the cat: its swing, its sounds and the puffs.
class Fan : private UsesMain {
public:
    /// Takes over the scene's hidden `aogu`. `on_stroke` is called for every tap that `permissions` allow.
    Fan(GameScene& scene, int area, const IslandPermissions& permissions, std::function<void()> on_stroke);

    /// Greys it while it is refused, or lets it look ready.
    void update_look();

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
    const IslandPermissions& permissions_;
    std::function<void()> on_stroke_;
    stage::Clip& clip_ = scene_.child<stage::Clip>("aogu");

    bool out_ = false;
    bool concealed_ = false;
    /// The frames since the last swing was heard.
    Frames seCnt_ = 0;
    /// The puff's sound is still to come.
    bool kemuriSE_ = false;
};

}  // namespace mewcrest
