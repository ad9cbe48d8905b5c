#pragma once

#include "game/panels/game_scene.h"

namespace mewcrest {

/// The two pages that explain (setumei) gifts on the first visit to the plaza. The wide banner rests meanwhile.
class omiyageSetumei : public Popup {
public:
    static constexpr PopupFrames frames{.open = 9, .close = 10, .hidden = 18};

    explicit omiyageSetumei(GameScene& scene);

    /// The player has closed it.
    stage::Signal<> closed;

    /// Opens it, and stores at once that it has been shown.
    void show();

private:
    GameScene& scene_;
};

}  // namespace mewcrest
