#pragma once

#include "game/panels/game_scene.h"

namespace mewcrest {

/// The celebration of a cat that has become fond (natuita) of the player: a fanfare, then the befriended popup.
/// It only shows what the meal has already stored.
class Befriending : private UsesMain {
public:
    explicit Befriending(GameScene& scene) : scene_(scene) {}

    /// The popup is opening; the player has closed it; its closing frames are over.
    stage::Signal<> opened;
    stage::Signal<> closed;
    stage::Signal<> finished;

    /// Starts the fanfare, with its sound.
    void natuki_fan(int cat);

private:
    /// Opens the popup for full (hyaku: a hundred) fondness, under a shower of confetti.
    void natuki_hyaku_pop(int cat);

    GameScene& scene_;
};

}  // namespace mewcrest
