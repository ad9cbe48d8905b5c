/*
 * Runs the edit panel for one photo and the two dialogs over it. open() sets the cat and serial on
 * which the buttons then act, and the page that owns the panel learns of changes through the
 * `registered` and `deleted` signals.
 */
#include "game/notebook/photo_editor.h"

namespace mewcrest {
namespace {

// The frames of the register button.
constexpr int offers_to_register = 1;
constexpr int shows_registered = 2;

}  // namespace

PhotoDialog::PhotoDialog(const std::string& symbol) : Popup(symbol, frames) {
    name = symbol;
    // The photo is cleared only on the hidden frame, so it stays in view while the dialog closes.
    on_frame(frames.hidden, [this] { photo.clear(); });
}

void PhotoDialog::show(int cat, int serial) {
    open();
    photo.show(cat, serial);
}

void PhotoDialog::on_choice(const std::string& button, std::function<void()> action) {
    on_click(child("_main." + button), [this, action = std::move(action)] {
        // A tap counts only while the dialog is open, so an answer is not taken again once it is
        // closing.
        if (!is_open()) return;
        close();
        action();
    });
}

PhotoEditor::PhotoEditor(stage::Container& page)
    : hensyu_(page.child<stage::Container>("hensyu")),
      kesu_pop_(page.emplace<PhotoDialog>("kesu_pop")),
      touroku_pop_(page.emplace<PhotoDialog>("touroku_pop")) {
    photo_.move_to(pro.tables.basyoArr[panel_row]);
    touroku_pop_.photo.move_to(pro.tables.basyoArr[register_row]);
    hide_panel();

    on_click(hensyu_.child("back_btn"), [this] { _hensyu_modoru(); });
    on_click(touroku_btn_, [this] { _syashin_touroku(); });
    on_click(hensyu_.child("deleat_btn"), [this] { _syashin_deleat(); });
    on_click(hensyu_.child("twitter_btn"), [this] { _syashin_twitter(); });
    // Leaving the notice also hides the edit panel beneath it, whereas "no" in the other dialog
    // returns to the panel.
    touroku_pop_.on_choice("back_btn", [this] { _hensyu_modoru(); });
    kesu_pop_.on_choice("yes_btn", [this] { _syashin_yes(); });
    kesu_pop_.on_choice("no_btn", [this] { sound("popOff"); });
}

void PhotoEditor::open(int cat, int serial) {
    cat_ = cat;
    serial_ = serial;
    photo_.show(cat, serial);
    hensyu_.visible = true;
    // is_registered() compares against cat_ and serial_, so both must be set by now.
    show_registration();
    sound("popOn");
}

void PhotoEditor::put_away() {
    hide_panel();
    kesu_pop_.dismiss();
    touroku_pop_.dismiss();
}

void PhotoEditor::show_registration() {
    touroku_btn_.stop_at(is_registered() ? shows_registered : offers_to_register);
    touroku_suisin_.visible = !is_registered();
    touroku_suisin_.play_from(1);
}

void PhotoEditor::hide_panel() {
    hensyu_.visible = false;
    photo_.clear();
}

void PhotoEditor::_hensyu_modoru() {
    hide_panel();
    sound("popOff");
}

void PhotoEditor::_syashin_touroku() {
    // The button is a toggle, and 0 stands for no registered photo. For photo 7, a registered 3
    // becomes 7, and a registered 7 becomes 0.
    pro.neko[cat_].syasin.set_registered(is_registered() ? 0 : serial_);
    show_registration();
    // is_registered() now gives the new state, so the notice appears after registering but not
    // after taking it back.
    if (is_registered()) touroku_pop_.show(cat_, serial_);
    registered.emit();
    sound("click");
}

void PhotoEditor::_syashin_twitter() {
    getP_.twitter_load(cat_, serial_, "以前、");
    sound("popOn");
}

void PhotoEditor::_syashin_deleat() {
    kesu_pop_.show(cat_, serial_);
    sound("popOn");
}

void PhotoEditor::_syashin_yes() {
    getP_.kesu_picture(cat_, serial_);
    hide_panel();
    // Emitted after kesu_picture(), because the listener refills its page from the record.
    deleted.emit();
    sound("syashinsuteru");
}

}  // namespace mewcrest
