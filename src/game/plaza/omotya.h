#pragma once

#include "game/uses_main.h"

namespace mewcrest {

/// A toy (omotya) that stands in the plaza.
class omotya : public stage::Container, private UsesMain {
public:
    /// `on_press` is called when a finger lands on it.
    omotya(int no, stage::Point at, std::function<void()> on_press);

    const int myNumber;

    /// In the player's hand, where it wiggles.
    bool held() const { return omotya_move_; }
    void pick_up();
    /// Goes along with the finger, as far as the lawn reaches.
    void follow(stage::Point finger);
    void put_down();

    /// It is hidden while a cat is in it, since that cat's action shows it.
    void take_cat() { visible = false; }
    /// The cat has left it `at`.
    void lose_cat(stage::Point at);
    /// Takes no cat for ten seconds from now.
    void start_rest() { zenkai_neko_ = main.now(); }
    /// Empty, and rested by `time`.
    bool takes_cat(double time) const;

private:
    stage::Clip& picture_;
    bool omotya_move_ = false;
    /// When it last (zenkai) had to do with a cat.
    double zenkai_neko_ = 0;
};

}  // namespace mewcrest
