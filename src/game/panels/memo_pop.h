#pragma once

#include "game/panels/popup.h"

namespace mewcrest {

/// The note that slides in when something about a cat has been found out. It closes by itself.
class memoPop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 11, .close = 12, .hidden = 22};
    /// In the order of `memo_word`'s frames.
    enum class Kind { food = 1, toy, territory };

    /// `drop` is how far a tall display has moved the footer down.
    explicit memoPop(double drop) : Popup("memoPop", frames, {70.4, 670.45 + drop}) {
        name = "memo_pop";
        touchable = false;
    }

    /// Tells of food, toy or area `no`, for `duration`.
    void tell(Kind kind, int no, Frames duration) {
        word_.stop_at(static_cast<int>(kind));
        thing_.stop_at((static_cast<int>(kind) - 1) * shop_items + no);
        open();
        until_close_.start(duration);
    }
    void step() {
        if (until_close_.step()) close();
    }

private:
    stage::Clip& word_ = child<stage::Clip>("memo_main.memo_word");
    stage::Clip& thing_ = child<stage::Clip>("memo_main.memo_mono");
    Countdown until_close_;
};

}  // namespace mewcrest
