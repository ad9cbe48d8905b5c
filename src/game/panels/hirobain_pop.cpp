/*
 * Asks the plaza question and runs the caller's action for the answer, stopping the ad first in
 * both cases.
 */
#include "game/panels/hirobain_pop.h"

namespace mewcrest {

hirobainPop::hirobainPop(Question question, std::function<void()> on_yes, std::function<void()> on_no)
    : Popup("hirobainPop", frames, {133.9, -61.55}) {
    name = "hirobain_pop";
    // The enum values are frame numbers: enter shows frame 1 and leave frame 2.
    midasi_.stop_at(static_cast<int>(question));
    ad_.layout.frames(child<stage::Clip>("hiroba_in.card"), 1, 2)
        .height(midasi_, AdLayout::as_drawn, 84.5)
        .height(yes_, 404.3, 378.3)
        .height(no_, 404.3, 378.3)
        .shown_with_ad(child("hiroba_in.hiroba_koukokuura"));
    // The ad waits for the open frame, so it does not start while the dialog is still opening.
    on_frame(frames.open, [this] { ad_.start(); });
    on_answer(yes_, [this, on_yes = std::move(on_yes)] {
        sound("modoru");
        ad_.stop();
        on_yes();
    });
    on_answer(no_, [this, on_no = std::move(on_no)] {
        sound("popOff");
        close();
        ad_.stop();
        on_no();
    });
}

void hirobainPop::ask() {
    // Decided before opening, since the layout depends on whether there is an ad.
    ad_.decide();
    sound("popOn");
    open();
}

}  // namespace mewcrest
