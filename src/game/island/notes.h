#pragma once

#include "game/panels/popup.h"

namespace mewcrest {

/// These have no closing frames: their answers hide them at once.
inline constexpr PopupFrames note_frames{.open = 13, .close = 14, .hidden = 14};

/// Explains that the cat disliked (kirai) its food.
class kiraiPop : public Popup {
public:
    kiraiPop() : Popup("kiraiPop", note_frames, {327.5, 459.85}) {
        name = "kirai_pop";
        on_click(child("kirai_main.back_btn"), [this] {
            dismiss();
            sound("popOff");
        });
    }
};

/// The warning (keikoku) that going back to the map forfeits the food on the dish.
class mapKeikoku : public Popup {
public:
    /// On yes it stays up, for the curtain to cover.
    explicit mapKeikoku(std::function<void()> on_yes) : Popup("mapKeikoku", note_frames, {320.45, 442.7}) {
        name = "map_keikoku";
        on_answer(child("keikoku_main.yes_btn"), std::move(on_yes));
        on_answer(child("keikoku_main.no_btn"), [this] {
            sound("popOff");
            dismiss();
        });
    }
};

}  // namespace mewcrest
