#pragma once

#include "game/panels/popup.h"
#include "stage/text_field.h"

namespace mewcrest {

/// The speech bubble ("voice of the heart"): one line of text that closes by itself.
class kokoro_koe : public Popup {
public:
    static constexpr PopupFrames frames{.open = 11, .close = 12, .hidden = 22};

    explicit kokoro_koe(stage::Point at) : Popup("kokoro_koe", frames, at) {
        name = "hukidasi";
        touchable = false;
    }

    /// Shows `line` for `duration`. A bubble that is already up starts over.
    void say(std::string_view line, Frames duration) {
        body_.y = resting_y_;
        text_.set_text(line);
        sound("kokoro");
        open();
        until_close_.start(duration);
    }
    /// Counts one frame. True on the frame that its time runs out, even if it was closed early.
    bool step() {
        if (!until_close_.step()) return false;
        if (is_open()) close();
        return true;
    }
    /// Moves what it says down over the top of `subject`, a box on the stage, so that its tail points into it: a
    /// reply about one entry of a list. Only until the next `say`.
    void stand_over(const stage::Rect& subject) { body_.y = subject.top + reply_drop - to_stage().y; }

private:
    /// From the top of the subject of a reply to the middle of the bubble's body.
    static constexpr double reply_drop = 50;

    stage::Node& body_ = child("main");
    const double resting_y_ = body_.y;
    stage::TextField& text_ = child<stage::TextField>("main.kokoro_koe");
    Countdown until_close_;
};

}  // namespace mewcrest
