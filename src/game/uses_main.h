#pragma once

#include "game/main.h"
#include "stage/clip.h"

namespace mewcrest {

/// The hub, the game state and a few everyday calls, for whatever lives in a scene.
class UsesMain {
protected:
    Main& main = Main::getInstance();
    Pro& pro = main.pro;

    void sound(std::string_view effect) const { main.soundMaster.playSE(effect); }
    /// The answer to something that can't be done now.
    void refuse() const { sound("keikoku"); }

    void on_click(stage::Node& button, std::function<void()> action) const {
        main.myClickManager.addEventListener(button, [action = std::move(action)](const TouchEvent&) { action(); });
    }
    /// A greyed button is darker, and still takes touches. It must have been registered.
    void set_greyed(stage::Node& button, bool greyed) const {
        main.myClickManager.setDefaultMeido(button, greyed ? -0.3 : 0);
        main.myClickManager.setDownMeido(button, greyed ? -0.6 : -0.3);
    }
};

/// A clip of the game that has code of its own.
class GameClip : public stage::Clip, protected UsesMain {
protected:
    explicit GameClip(std::string_view symbol) : Clip(Main::getInstance().stage(), symbol) {}
};

}  // namespace mewcrest
