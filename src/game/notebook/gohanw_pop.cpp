/*
 * Shows the foods that the chosen cat has a word on as icons, and opens a comment over them when
 * one is tapped. The page is rebuilt from the player's record each time it is shown: open_for()
 * sets the cat, and gohan_update() and the taps then read it through cat().
 */
#include "game/notebook/gohanw_pop.h"

#include "common/my_util.h"
#include "stage/picture.h"

namespace mewcrest {
namespace {

/// The frames of the mark beside a comment.
enum Taste { liked = 1, disliked, unknown };

/// What the player has found out about how a cat takes to a food.
Taste known_taste(const CatRecord& cat, int food) {
    const auto found_out = [food](const Reveal& entry) { return entry.flag && entry.no == food; };
    // The dislikes are searched first, so a food found out in both lists counts as disliked. An
    // entry whose flag is not set is passed over.
    if (std::ranges::any_of(cat.kiraigohan, found_out)) return disliked;
    return std::ranges::any_of(cat.gohan, found_out) ? liked : unknown;
}

}  // namespace

gohanwPop::gohanwPop(stage::Point at) : Leaf("gohanwPop", "gohan_main", at) {
    name = "gohan";
    comment_.visible = false;
    on_click(comment_.child("back_btn"), [this] { _gohan_syousai_back(); });
}

void gohanwPop::show(int cat) {
    open_for(cat);
    gohan_update();
}

void gohanwPop::put_away() {
    // show() leaves the comment as it finds it, so one left up here would still be there at the
    // next opening.
    comment_.visible = false;
    dismiss();
}

void gohanwPop::gohan_update() {
    icons_.remove_children();
    for (int food = 1; food <= food_count; ++food) {
        if (pro.nekoWord_now[cat()][food] == 1) add_icon(food);
    }
    // The number shown is the count of icons, so icons_ must hold nothing else and be emptied
    // before each refill.
    agetagohan_.set_text(MyUtil::Han2Zen(icons_.child_count()));
}

void gohanwPop::add_icon(int food) {
    auto& icon = icons_.emplace<stage::Container>(stage());
    icon.name = "gohan" + std::to_string(food);
    icon.move_to(pro.tables.gohan_word_itiArr[food]);
    icon.add_symbol("food_plate");
    const auto& picture = icon.emplace<stage::Picture>(stage(), main.bitmapDataMaster.getgohanBitMapDataIcon(food));
    // The offset follows the picture's size: 80 by 60 gives (-20, -15).
    icon.add_symbol("haniKakudai", {-picture.width() / 4, -picture.height() / 4});
    on_click(icon, [this, food] { _gohan_btn(food); });
}

void gohanwPop::_gohan_btn(int food) {
    if (!is_open()) return;
    comment_.visible = true;
    gohan_name_.set_text(pro.tables.monolistArr[food_row][food]);
    gohan_kanso_.set_text(pro.tables.nekoWord[cat()][food]);
    esa_itiran_.stop_at(food);
    sukiorkirai_.stop_at(known_taste(pro.neko[cat()], food));
    speaker_.stop_at(cat());
    sound("popOn");
}

void gohanwPop::_gohan_syousai_back() {
    comment_.visible = false;
    sound("popOff");
}

}  // namespace mewcrest
