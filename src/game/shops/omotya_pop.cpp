/*
 * Lists the toys in stock and runs two dialogs over them: the base class's for buying, and a
 * second one for placing or removing a toy already owned. A purchase is marked in pro.mono, while
 * placing and removing are only announced through signals. Rows are made once, in the constructor,
 * and rename redraws their state from the game state at each opening and after each change made
 * here. The plate with the count opens and closes along with the shop.
 */
#include "game/shops/omotya_pop.h"

#include "stage/picture.h"

namespace mewcrest {

/// A toy's row. Its right panel (migi waku) sells the toy, or places it once it is owned.
class omotyaMC : public GameClip {
private:
    // Declared ahead of the buttons and the icon because their initialisers read it, and members
    // are initialised in the order of their declaration.
    stage::Clip& migi_waku_ = child<stage::Clip>("migi_waku");

public:
    explicit omotyaMC(int toy) : GameClip("omotyaMC"), myNumber_(toy) {
        name = "toy_" + std::to_string(toy);
        child<stage::Clip>("omotya_matome").stop_at(toy);
        child<stage::TextField>("sina_name").set_text(pro.tables.monolistArr[toy_row][toy]);
        migi_waku_.child<stage::TextField>("kingaku").set_text(MyUtil::Han2Zen(price()));
        child("nyuka_mati").visible = pro.nyuka[toy_row][toy] != 1;
    }

    stage::Clip& koukan_btn = migi_waku_.child<stage::Clip>("koukan_btn");
    stage::Clip& setti_btn = migi_waku_.child<stage::Clip>("setti_btn");

    /// Shows whether the toy can be afforded, is owned, or is out.
    void rename() {
        const bool out = pro.setti_omotya.contains(myNumber_);
        migi_waku_.stop_at(pro.mono[toy_row][myNumber_] == 1 ? 2 : 1);
        // Worked out afresh on each call, unlike in the food shop, because this list stays up
        // after a purchase and the balance has changed by then.
        koukan_btn.stop_at(pro.okane >= price() ? 1 : 2);
        setti_btn.stop_at(out ? 2 : 1);
        setti_icon_.visible = out;
    }

private:
    int price() const { return pro.tables.okaneArr[toy_row][myNumber_]; }

    int myNumber_;
    stage::Node& setti_icon_ = migi_waku_.child("setti_icon");
};

/// The plate on the shop's counter that tells how many toys are out.
class settiBar : public Popup {
public:
    settiBar() : Popup("settiBar", {.open = 17, .close = 18, .hidden = 24}, {-100, -100}) {
        name = "setti_bar";
        touchable = false;
        child("setti_main").y += main.margin();
    }

    void show() {
        setti_bar_change();
        open();
        play_from(2);
    }
    void setti_bar_change() {
        const PlacedToys& toys = pro.setti_omotya;
        // A full plaza has a sentence of its own. Both texts take the count in the same slot.
        TextReplace(settisuu_, toys.full() ? pro.tables.shiyousu_o : pro.tables.shiyousu_y)
            .replace({{"AA", MyUtil::Han2Zen(toys.count())}});
    }

private:
    stage::TextField& settisuu_ = child<stage::TextField>("setti_main.settisuu");
};

// The plate is a popup of the scene, not a part of this shop's clip, so it doesn't appear or go
// away with the shop by itself. The handlers below do that.
omotyaPop::omotyaPop(GameScene& scene)
    : Shop(scene, "omotyaPop", {332.55, 470}, toy_row), setti_bar_(scene.add_popup<settiBar>()) {
    name = "omotya_pop";
    y += main.margin();
    for (int toy = 1; toy <= toy_count; ++toy) {
        if (pro.nyuka[toy_row][toy] == 1) add_toy(toy);
    }
    start_scrolling(MyScroll::Type::toy_shop);
    constexpr int rows_above_note = 2;
    // With one or two toys in stock the note is visible; a third row hides it.
    itiran_.child("_bg._bottom.stock_note").visible = std::ssize(listMC_) <= rows_above_note;

    on_click(setti_pop_.yes_btn, [this] { _setti_yes_btn(); });
    on_click(setti_pop_.no_btn, [this] {
        sound("popOff");
        setti_pop_.hide();
    });
    // Tied to the open frame and not to show, so that the hint and the plate wait until the shop's
    // opening has played.
    on_frame(frames.open, [this] {
        ueno_setumei_.play_from(2);
        setti_bar_.show();
    });
    // The handle has to be kept, since dropping it would disconnect the listener and leave the
    // plate up.
    closing_ = closed.connect([this] { setti_bar_.close(); });
    on_frame(frames.hidden, [this] {
        ueno_setumei_.stop_at(1);
        scene_.ad_modosu();
    });
}

void omotyaPop::show() {
    // Money and placed toys may have changed since the shop was last up.
    refresh_rows();
    setti_pop_.lay_out();
    open_shop();
    scene_.stop_wide_banner();
}

void omotyaPop::add_toy(int toy) {
    omotyaMC& row = add_row<omotyaMC>(toy);
    listMC_.push_back(&row);
    on_row_tap(row.koukan_btn, [this, toy] { can_afford(toy) ? offer(toy, toy, pro.tables.profO[toy]) : refuse(); });
    // The size is read after the push, so rows count from 1 in the order shown. With toys 1, 3 and
    // 4 in stock, toy 4 is in row 3.
    on_row_tap(row.setti_btn, [this, toy, row_no = static_cast<int>(listMC_.size())] { setti_suru(toy, row_no); });
}

void omotyaPop::refresh_rows() {
    for (omotyaMC* row : listMC_) row->rename();
}

void omotyaPop::deliver(int toy) {
    pro.mono[toy_row][toy] = 1;
    // The money has already been taken, so this also updates the other rows. With 100 in hand,
    // buying a toy for 60 turns the button of one that costs 50 to frame 2.
    refresh_rows();
}

void omotyaPop::setti_suru(int toy, int row) {
    // The yes button's handler gets no arguments, so the choice is kept here for _setti_yes_btn.
    okuyotei_no_ = toy;
    okuyotei_id_ = row;
    const bool out = pro.setti_omotya.contains(toy);
    setti_pop_.yes_btn.stop_at(out ? 2 : 1);
    setti_icon_.visible = out;
    show_visitors(toy);
    setti_pop_.show(toy, pro.tables.monolistArr[toy_row][toy], pro.tables.profO[toy]);
}

/// The cats that the toy attracts: a face for each friend, and a question mark for each of the others.
void omotyaPop::show_visitors(int toy) {
    constexpr stage::Point face_offset{-29.7, 49.7};
    constexpr stage::Point question_offset{0, 54.55};
    const OneBased<int>& cats = pro.tables.omotya_itiranArr[toy];
    BitmapDataMaster& pictures = main.bitmapDataMaster;
    // The container is reused for each toy, so the faces of the last one have to go first.
    faces_.remove_children();
    for (int i = 1; i <= cats.count(); ++i) {
        const bool known = pro.neko[cats[i]].hazimete;
        auto& picture = faces_.emplace<stage::Picture>(
            stage(), known ? pictures.getomotyakaoIcon(cats[i]) : pictures.getomotyahatenaIcon());
        picture.name = known ? "nekoKao" + std::to_string(cats[i]) : "omotya_hatena";
        picture.move_to(known ? face_offset : question_offset);
        // Added after move_to, which would overwrite it. The place depends on how many cats there
        // are: the second of three uses the entry [3][2].
        picture.x += pro.tables.omotya_kaoitiArr[cats.count()][i];
    }
}

void omotyaPop::_setti_yes_btn() {
    if (pro.setti_omotya.contains(okuyotei_no_)) {
        // The listener takes the toy out of pro.setti_omotya, so this has to come before the plate
        // and the rows are redrawn, or they would still count it.
        remove_chosen.emit(okuyotei_no_);
        sound("popOn");
        setti_bar_.setti_bar_change();
    } else if (pro.setti_omotya.full()) {
        // Returns with the dialog still up and the state unchanged.
        return refuse();
    } else {
        close_shop();
        place_chosen.emit(okuyotei_no_, okuyotei_id_);
    }
    setti_pop_.hide();
    refresh_rows();
}

}  // namespace mewcrest
