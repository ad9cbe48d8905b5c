#pragma once

#include "game/panels/popup.h"

namespace mewcrest {

/// The settings panel ("a cat's helping paw"): sound, notifications and the review page.
class nekonoTe : public Popup {
public:
    static constexpr PopupFrames frames{.open = 16, .close = 17, .hidden = 28};
    /// While it closes: the middle of the screen is clear again, and then the top too.
    static constexpr int middle_clear_frame = 22;
    static constexpr int top_clear_frame = 27;

    nekonoTe();

    /// The player has closed it.
    stage::Signal<> closed;
    /// The review row flushes the record. False leaves that to the scene's next save.
    bool flushes_review = true;

    /// Opens it on the current settings.
    void show();
    /// Thanks the player for a review that was asked for elsewhere, if the panel has been open in this scene.
    void show_reviewed();

private:
    void show_settings();
    void _settei_sound();
    void _settei_push();
    void _settei_review();

    stage::Clip& sound_row_ = child<stage::Clip>("settei_main.settei_sound");
    stage::Clip& push_row_ = child<stage::Clip>("settei_main.settei_push");
    stage::Clip& review_row_ = child<stage::Clip>("settei_main.settei_review");
    bool shown_before_ = false;
};

}  // namespace mewcrest
