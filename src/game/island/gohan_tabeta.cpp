/*
 * Shows what a meal brought, and guards the way out during the tutorial. While `pro.tutEnd` is
 * false `show` hides the back button, and closing the note opened by `show_tutorial_note` brings
 * it back. The ad runs from the open frame, rests under the note and stops when the player leaves.
 */
#include "game/island/gohan_tabeta.h"

#include "common/my_util.h"
#include "game/island/neko_hidariue.h"

namespace mewcrest {

gohanTabeta::gohanTabeta(const CatRecord& cat, std::function<void()> on_back)
    : Popup("gohanTabeta", frames, {318.3, 471}), cat_(cat) {
    name = "gohan_tabeta";
    child<stage::Container>("_main.tabeta_matome.portrait").add_symbol("neko_" + std::to_string(cat.no));
    note_.visible = false;
    note_.stop();
    ad.layout.frames(child<stage::Clip>("_main.card"), 1, 2)
        .height(counter_, 250, 306)
        .height(back_btn_, 439, AdLayout::as_drawn)
        .shown_with_ad(child("_main.tabeta_koukokuura"));

    on_frame(frames.open, [this] { ad.start(); });
    on_answer(back_btn_, [this, on_back = std::move(on_back)] {
        // The ad stops and the closing begins before `on_back`, so the caller is told last.
        ad.stop();
        close();
        on_back();
    });
    on_click(note_.child("tut_main.back_btn"), [this] { tut_keikoku_back(); });
}

void gohanTabeta::show(const Figures& figures) {
    sound("tabeta");
    show_gain(figures.gain);
    sukinamonoRep_.replace({{"AAAA", MyUtil::Han2Zen(figures.bonus)}});
    show_fondness(figures.fondness);
    back_btn_.visible = pro.tutEnd;
    // Decided before opening, as the choice fixes which card frame and heights the popup opens
    // with.
    ad.decide();
    open();
}

stage::Point gohanTabeta::over_counter() const {
    /// From the counter's height in the popup to the heart's among the popups.
    constexpr double counter_to_heart = 226.9;
    // The counter stands at 250 with the ad and 306 without, which puts the heart at 476.9 or
    // 532.9. Ask only after `show` has decided on the ad.
    return {367, counter_.y + counter_to_heart};
}

void gohanTabeta::show_gain(int gain) {
    tabetaRep_.replace({{"AAAAAA", MyUtil::Han2Zen(gain)}});
}

void gohanTabeta::show_fondness(int fondness) {
    // Text and gauge share the cat's own limit: a fondness of 30 with a limit of 100 reads
    // "30/100".
    counter_.child<stage::TextField>("natuki_txt")
        .set_text(std::to_string(fondness) + "/" + std::to_string(cat_.natukilimit));
    fill_gauge(counter_.child<stage::Container>("gauge"), fondness, cat_.natukilimit);
}

void gohanTabeta::show_tutorial_note() {
    ad.stop();
    note_.visible = true;
    note_.play_from(1);
}

void gohanTabeta::tut_keikoku_back() {
    ad.start();
    note_.visible = false;
    note_.stop_at(1);
    back_btn_.visible = true;
    sound("popOff");
}

}  // namespace mewcrest
