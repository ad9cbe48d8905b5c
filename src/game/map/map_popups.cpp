/*
 * Builds three of the map's popups on `Popup`. Their constructors wire the buttons and register
 * what depends on the ad; where a popup has an ad, its opening method decides about it before the
 * popup opens. The button handlers do the closing, and callbacks let the map act on the answer.
 * The stock notice and the review prompt also write their outcome into `pro`.
 */
#include "game/map/map_popups.h"

namespace mewcrest {

simain_popup::simain_popup(std::string description, std::function<void(int area)> on_next,
                           std::function<void()> on_back)
    : Popup("simain_popup", frames, {-100, -100}),
      description_(body_.child<stage::TextField>("setumei"), std::move(description)) {
    name = "simain_pop";
    ad_.layout.height(body_, AdLayout::as_drawn, 178.4)
        .height(back_btn_, 378, 334)
        .height(next_btn_, 378, 334)
        .shown_with_ad(child("sima_main.simain_koukokuura"));
    on_answer(next_btn_, [this, on_next = std::move(on_next)] {
        sound("modoru");
        // Registered once, so the area is read at the click: the last one given to `show`.
        on_next(area_);
    });
    on_click(back_btn_, [this, on_back = std::move(on_back)] {
        if (!pro.tutEnd) return refuse();
        // A click on a popup that is already closing must not run `on_back` again.
        if (!is_open()) return;
        sound("popOff");
        close();
        stop_ad();
        on_back();
    });
}

void simain_popup::show(int area) {
    area_ = area;
    const Tables::Lines& lines = pro.tables.prof[area];
    description_.replace({{"AAAAAAAAA", lines[1]}, {"BBBBBBBBB", lines[2]}, {"CCCCCCCCC", lines[3]}});
    heading_.set_text(pro.tables.erea_nameArr[area]);
    stage_icon_.stop_at(area);
    set_greyed(back_btn_, !pro.tutEnd);
    // Decided anew each time, since the map asks `has_ad` right after `show` to place the
    // tutorial's finger.
    ad_.decide();
    sound("popOn");
    open();
}

osirasePop::osirasePop(int typeNo, int monoNo) : Popup("osirasePop", frames, {-60, 36.8}) {
    name = "osirase_pop";
    // Happens on construction, whether or not `_start` follows.
    pro.nyuka[typeNo][monoNo] = 1;

    constexpr int frames_before_foods = 15;
    const std::string& item = pro.tables.monolistArr[typeNo][monoNo];
    // Foods come after the toys in this clip: food 2 stops at frame 17, toy 2 at frame 2.
    body_.child<stage::Clip>("omotya_gohan").stop_at(typeNo == food_row ? frames_before_foods + monoNo : monoNo);
    TextReplace(body_.child<stage::TextField>("setumei")).replace({{"AAAAA", item}});

    ad_.layout.frames(child<stage::Clip>("_main.card"), 1, 2)
        .height(body_, AdLayout::as_drawn, 280)
        .height(back_btn_, 637.35, 568)
        .shown_with_ad(child("_main.osirase_koukokuura"))
        .shown_without_ad(child("_main.sousyoku1"))
        .shown_without_ad(child("_main.sousyoku2"));
    on_frame(frames.open, [this] { ad_.start(); });
    on_click(body_.child("twitter_btn"), [this, item] { main.share(item + "を入荷したよ！"); });
    on_answer(back_btn_, [this] {
        close();
        ad_.stop();
    });
}

void osirasePop::_start() {
    ad_.decide();
    open();
}

review_popup::review_popup(std::function<void()> on_review, std::function<void()> on_decline)
    : Popup("review_popup", frames, {203.15, 134.3}) {
    name = "review_pop";
    on_answer(child("push_main.review_btn"), [this, on_review = std::move(on_review)] {
        answer();
        main._review();
        on_review();
    });
    on_answer(child("push_main.back_btn"), [this, on_decline = std::move(on_decline)] {
        answer();
        on_decline();
    });
}

void review_popup::answer() {
    sound("popOff");
    // Either flag alone keeps `ShiMapScene::ask_for_review` from asking again.
    pro.review = pro.reviewPop = true;
    close();
}

}  // namespace mewcrest
