/*
 * Fills a dialog clip with one article's details, and starts and stops its ad as it is shown and
 * hidden. lay_out decides about the ad beforehand, so it belongs before show.
 */
#include "game/shops/shop_dialog.h"

namespace mewcrest {

ShopDialog::ShopDialog(stage::Clip& dialog, std::string_view body, std::string_view yes)
    : body(dialog.child<stage::Container>("sheet").child<stage::Container>(body)),
      yes_btn(dialog.child<stage::Container>("sheet").child<stage::Clip>(yes)),
      no_btn(dialog.child("sheet.no_btn")),
      dialog_(dialog) {
    dialog_.visible = false;
    ad_.layout.frames(dialog.child<stage::Clip>("sheet"), 1, 2);
}

void ShopDialog::lay_out() {
    ad_.decide();
}

void ShopDialog::show(int picture, std::string_view name, const Tables::Lines& description) {
    // Lines count from 1, and a number past the end is never looked up: a description of two lines
    // isn't read at 3 or 4.
    const auto line = [&](int no) { return no <= description.count() ? std::string_view(description[no]) : ""; };
    sound("popOn");
    syouhin_.stop_at(picture);
    sina_name_.set_text(name);
    profRep_.replace({{"AAAAAA", line(1)}, {"BBBBBB", line(2)}, {"CCCCCC", line(3)}, {"DDDDDD", line(4)}});
    dialog_.visible = true;
    dialog_.play_from(1);
    ad_.start();
}

void ShopDialog::hide() {
    dialog_.visible = false;
    stop_ad();
}

}  // namespace mewcrest
