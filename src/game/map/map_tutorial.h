#pragma once

#include "game/panels/game_scene.h"
#include "game/panels/tut_pop.h"

namespace mewcrest {

/// The explanation (setumei) of what to do once the first cat is won.
class tutSetumei : public Popup {
public:
    static constexpr PopupFrames frames{.open = 9, .close = 10, .hidden = 18};

    explicit tutSetumei(std::function<void()> on_back);
};

/// The tutorial's last word, which has no button.
class tutspPop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 13, .close = 14, .hidden = 26};

    tutspPop();
};

/// The map's two halves of the tutorial. The first leads to area 1; the second, after the island, says goodbye.
class MapTutorial : private UsesMain {
public:
    struct Hooks {
        /// The player has read the explanation, so the controls may look normal again.
        std::function<void()> explained;
        /// The tutorial is over.
        std::function<void()> ended;
    };

    MapTutorial(GameScene& scene, Hooks hooks);

    /// Begins the half that is due, if any.
    void start();
    void step();

    /// Until the tutorial is over only area 1 opens, and only on the way to the first cat.
    bool lets_into(int area) const { return pro.tutEnd || (first_half() && area == 1); }
    /// Moves the finger, if it is out, to the area popup's next button.
    void point_at_next_button(bool popup_has_ad);

private:
    bool first_half() const { return !pro.tutEnd && !pro.tutHalf; }
    void show_pages();
    void show_explanation();
    void show_last_word();
    void tut_End();

    GameScene& scene_;
    Hooks hooks_;
    yudo_1* finger_ = nullptr;
    tutSetumei* explanation_ = nullptr;
    tutspPop* last_word_ = nullptr;
    Countdown until_last_word_;
    Countdown until_last_word_closes_;
};

}  // namespace mewcrest
