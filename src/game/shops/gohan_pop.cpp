/*
 * Builds the food list once, in the constructor, and then answers taps on it. Each row is drawn
 * from the tables and the cat's record, and a tap on an affordable one goes through
 * koukan_pop_dasu to the base class's offer. When koukan_suru has taken the money it calls
 * deliver, which closes the shop and emits bought. Before pro.tutEnd is set, one food alone is for
 * sale and the back button refuses; before pro.tut is set, the dialog can't be declined.
 */
#include "game/shops/gohan_pop.h"

#include <algorithm>

namespace mewcrest {
namespace {

constexpr int tutorial_food = 1;
/// The dialog's picture has the toys first, and the foods after this frame.
constexpr int frame_before_foods = 15;

/// What the player has found out about a cat and a food, in the order of the dialog's marks.
enum class Taste { liked = 1, disliked, unknown };

// Searches by the food's number, not by position in the list. Null means that there is no entry;
// an entry can also exist with its flag still unset, which known_taste treats as not revealed.
const Reveal* reveal_of(const OneBased<Reveal>& reveals, int food) {
    const auto found = std::ranges::find(reveals, food, &Reveal::no);
    return found == reveals.end() ? nullptr : &*found;
}

Taste known_taste(const CatRecord& cat, int food) {
    const auto revealed = [food](const OneBased<Reveal>& reveals) {
        const Reveal* entry = reveal_of(reveals, food);
        return entry != nullptr && entry->flag;
    };
    // The dislike is tested first, so it wins if both lists have a flagged entry for the food.
    if (revealed(cat.kiraigohan)) return Taste::disliked;
    return revealed(cat.gohan) ? Taste::liked : Taste::unknown;
}

/// A food's row.
class gohanMC : public GameClip {
public:
    gohanMC(const CatRecord& cat, int food) : GameClip("gohanMC") {
        name = "gohan_" + std::to_string(food);
        const Tables& tables = pro.tables;
        const bool eaten = pro.nekoWord_now[cat.no][food] == 1;
        child<stage::TextField>("sina_name").set_text(tables.monolistArr[food_row][food]);
        child<stage::TextField>("kingaku").set_text(MyUtil::Han2Zen(tables.okaneArr[food_row][food]));
        child<stage::TextField>("coment_txt")
            .set_text(eaten ? MyUtil::Han2Zen(tables.nekoWord[cat.no][food]) : "まだ食べたことないようだ");
        child<stage::Clip>("gohan_icon").stop_at(food);
        const Taste taste = known_taste(cat, food);
        child("konomi_waku").visible = taste == Taste::liked;
        child("kirai_waku").visible = taste == Taste::disliked;
    }

    stage::Clip& koukan_btn = child<stage::Clip>("koukan_btn");
};

void grow(stage::Node& node, double extra) {
    // Scales from the current height: a node 200 high with an extra of 50 has its scale_y
    // multiplied by 1.25. The height must not be zero.
    node.scale_y *= (node.height() + extra) / node.height();
}

}  // namespace

gohanPop::gohanPop(GameScene& scene, int cat) : Shop(scene, "gohanPop", {270, 397}, food_row), cat_(pro.neko[cat]) {
    name = "gohan_pop";
    fit_display();
    for (int food = 1; food <= food_count; ++food) add_food(food);
    start_scrolling(MyScroll::Type::plain);
}

void gohanPop::show() {
    setumei_.visible = cat_.hazimete;
    cat_.hazimete ? setumei_.play_from(2) : setumei_.stop_at(1);
    set_greyed(back_btn_, !pro.tut);
    open_shop();
}

/// A tall display shows more rows.
void gohanPop::fit_display() {
    const double extra = pro.displayDifferHeight;
    for (const char* part : {"_bg._middle", "_depth._middle", "_masker", "_container._bgDmy", "touchArea"}) {
        grow(itiran_.child(part), extra);
    }
    // The upper parts go up by half of the extra height and the lower ones down by half, so the
    // list grows evenly both ways: an extra of 80 moves each end by 40.
    for (const char* part : {"_bg._top", "_depth._top", "_masker", "_container"}) itiran_.child(part).y -= extra / 2;
    for (const char* part : {"_bg._bottom", "_depth._bottom", "back_btn"}) itiran_.child(part).y += extra / 2;
}

void gohanPop::add_food(int food) {
    gohanMC& row = add_row<gohanMC>(cat_, food);
    const bool affordable = can_afford(food);
    row.koukan_btn.stop_at(affordable ? 1 : 2);
    // These rows return before on_row_tap, so they have no listener at all.
    if (!pro.tutEnd && food != tutorial_food) {
        meidoChange(row, -0.3);
        return;
    }
    on_row_tap(row.koukan_btn, [this, food, affordable] {
        // This is the answer from when the row was made. The money is checked again in koukan_suru
        // when the player confirms.
        if (affordable) koukan_pop_dasu(food);
    });
    // Pressing a button that can't be afforded doesn't darken it. This comes after on_row_tap
    // because the button has to be registered first.
    if (!affordable) main.myClickManager.setDownMeido(row.koukan_btn, 0);
}

void gohanPop::koukan_pop_dasu(int food) {
    show_fondness(food);
    // Food 3, for example, has its picture at frame 15 + 3 = 18.
    offer(food, frame_before_foods + food, pro.tables.profG[food]);
    set_greyed(koukan_pop_.no_btn, !pro.tut);
    dialog_opened.emit(koukan_pop_.has_ad());
}

void gohanPop::show_fondness(int food) {
    const Tables& tables = pro.tables;
    const Taste taste = known_taste(cat_, food);
    // With an unknown taste it is dislikes_food that gets asked, but the answer makes no
    // difference: either way the mark stops at Taste::unknown, frame 3.
    const bool marked = taste == Taste::liked ? tables.likes_food(cat_.no, food) : tables.dislikes_food(cat_.no, food);
    suki_kirai_.stop_at(static_cast<int>(marked ? taste : Taste::unknown));

    // A favourite's bonus stays a secret until it is revealed, even if the cat has eaten it.
    const bool plain = pro.nekoWord_now[cat_.no][food] == 1 && reveal_of(cat_.gohan, food) == nullptr;
    // For a liked food the two numbers add up to its entry in natuki_pointArr: a basic value of 3
    // and an entry of 8 show as 3 and 5. A disliked food shows 1 and 0, whatever its basic value.
    // An unknown taste shows the basic value with question marks, or with 0 once the food counts
    // as plain.
    const int base = taste == Taste::disliked ? 1 : tables.esa_kihon[food];
    const int bonus = taste == Taste::liked ? tables.natuki_pointArr[cat_.no][food] - base : 0;
    kouka_.set_text(MyUtil::Han2Zen(base));
    plus_kouka_.set_text(plain || taste != Taste::unknown ? MyUtil::Han2Zen(bonus) : "???");
}

void gohanPop::deliver(int food) {
    sound("popOff");
    close_shop();
    if (!pro.tut) {
        // Set before bought goes out, so its listeners already see the new state. The flag is
        // flushed at once, while the purchase itself waits for the scene's next save.
        pro.tut = true;
        main.so.data.tutSave3 = true;
        main.so.flush();
    }
    bought.emit(food);
}

void gohanPop::_no_btn() {
    // A refusal skips the base handler, so the dialog stays up and asking_ stays true.
    pro.tut ? Shop::_no_btn() : refuse();
}

void gohanPop::_back_btn() {
    pro.tutEnd ? Shop::_back_btn() : refuse();
}

}  // namespace mewcrest
