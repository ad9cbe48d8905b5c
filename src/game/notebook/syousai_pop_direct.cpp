/*
 * Wraps the shared detail page in a popup of its own for the cat in pro.konkaiNeko, which is read
 * anew at each opening. The page's back button comes here through on_back, because closing is the
 * popup's business.
 */
#include "game/notebook/syousai_pop_direct.h"

namespace mewcrest {

syousaiPop_direct::syousaiPop_direct(NotebookHost& host)
    : Popup("syousaiPop_direct", frames, {-89.7, 30}),
      page_(host, {.popup = *this,
                   .sheet = child<stage::Container>("_main"),
                   .food_page_at = {-139.25, -203.75},
                   .photo_page_at = {-139.25, -226.35},
                   .spots = &pro.tables.syousai_iti_direct,
                   .keeps_photo_page = true,
                   .on_back = [this] { _back_btn(); }}) {
    name = "syousai_pop";
}

void syousaiPop_direct::re_set() {
    sound("page");
    open();
    page_.show(pro.konkaiNeko);
}

void syousaiPop_direct::_back_btn() {
    sound("popOff");
    close();
}

}  // namespace mewcrest
