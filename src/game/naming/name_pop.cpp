/*
 * Opens the keyboard for one cat, then stores the confirmed name, signals it and closes.
 */
#include "game/naming/name_pop.h"

namespace mewcrest {

name_pop::name_pop() : Popup("name_pop", frames, {-125.35, -103.9}) {
    name = "input_pop";
}

void name_pop::ask(int cat, Use use) {
    cat_ = cat;
    use_ = use;
    if (use == Use::registration) pro.moziInp = true;
    keyboard_._reset(cat);
    keyboard_.arakazime(cat);
    open();
}

void name_pop::_finish(const std::string& new_name) {
    pro.moziInp = false;
    // Stored before the signal goes out, so that listeners read the new name.
    pro.neko[cat_].name = new_name;
    (use_ == Use::registration ? named : renamed).emit(cat_);
    close();
}

}  // namespace mewcrest
