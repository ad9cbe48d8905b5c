/*
 * Runs the settings panel. A tap on the sound or push row changes the saved data or the notifier
 * first, and show_settings then redraws the rows from those, so the panel keeps no copy of the
 * settings. The back button acts only while the panel stands; the rows are registered without that
 * check.
 */
#include "game/panels/nekono_te.h"

namespace mewcrest {

nekonoTe::nekonoTe() : Popup("nekonoTe", frames, {0, 7.75 - Main::getInstance().margin()}) {
    name = "settei_te";
    if (main.isOS() == "iOS") {
        // There the system's own settings switch notifications, so the sound row moves to the middle.
        constexpr double half_a_row = 60;
        sound_row_.y += half_a_row;
        child("settei_main.sound_waku").y += half_a_row;
        push_row_.visible = false;
        child("settei_main.push_waku").visible = false;
    }
    on_click(sound_row_, [this] { _settei_sound(); });
    on_click(push_row_, [this] { _settei_push(); });
    on_click(review_row_, [this] { _settei_review(); });
    on_answer(child("settei_main.settei_back"), [this] {
        sound("popOff");
        close();
        closed.emit();
    });
}

void nekonoTe::show() {
    // Set before show_settings, which may go through show_reviewed: with the flag still false, the
    // first opening would leave the review row unchanged.
    shown_before_ = true;
    show_settings();
    sound("popOn");
    open();
}

void nekonoTe::show_reviewed() {
    // Before the first show this does nothing, because that show picks the frame from the saved
    // flag.
    if (shown_before_) review_row_.stop_at(2);
}

void nekonoTe::show_settings() {
    const auto show_switch = [](stage::Clip& row, bool second) { row.stop_at(second ? 2 : 1); };
    show_switch(sound_row_, main.so.data.soundNg);
    show_switch(push_row_, main.notifier.pushNg());
    if (main.so.data.review) show_reviewed();
}

void nekonoTe::_settei_sound() {
    sound("popOn");
    main.so.data.soundNg = !main.so.data.soundNg;
    main.soundMaster.set_muted(main.so.data.soundNg);
    show_settings();
}

void nekonoTe::_settei_push() {
    sound("popOn");
    main.notifier.set_pushNg(!main.notifier.pushNg());
    show_settings();
}

void nekonoTe::_settei_review() {
    // Once a review is recorded, a tap only plays a sound and changes nothing.
    if (main.so.data.review) return sound("review");
    sound("popOff");
    main._review();
    pro.review = main.so.data.review = true;
    if (flushes_review) main.so.flush();
    show_settings();
}

}  // namespace mewcrest
