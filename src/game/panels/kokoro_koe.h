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
    /// Its time is still running.
    bool speaking() const { return until_close_.running(); }

private:
    stage::TextField& text_ = child<stage::TextField>("main.kokoro_koe");
    Countdown until_close_;
};

}  // namespace mewcrest
