#include "game/map/map_popups.h"

namespace mewcrest {

simain_popup::simain_popup(std::string description, std::function<void(int area)> on_next,
                           std::function<void()> on_back)
    : Popup("simain_popup", frames, {-100, -100}),
      description_(body_.child<stage::TextField>("setumei"), std::move(description)) {
    name = "simain_pop";
    on_answer(next_btn_, [this, on_next = std::move(on_next)] {
        sound("modoru");
        on_next(area_);
    });
    on_click(back_btn_, [this, on_back = std::move(on_back)] {
        if (!pro.tutEnd) return refuse();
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
    lay_out();
    sound("popOn");
    open();
}

void simain_popup::lay_out() {
    const bool with_ad = ad_.decide();
    body_.y = with_ad ? body_y_with_ad_ : 178.4;
    back_btn_.y = next_btn_.y = with_ad ? 378 : 334;
    ad_backing_.visible = with_ad;
}

osirasePop::osirasePop(int typeNo, int monoNo) : Popup("osirasePop", frames, {-60, 36.8}) {
    name = "osirase_pop";
    pro.nyuka[typeNo][monoNo] = 1;

    constexpr int frames_before_foods = 15;
    const std::string& item = pro.tables.monolistArr[typeNo][monoNo];
    body_.child<stage::Clip>("omotya_gohan").stop_at(typeNo == food_row ? frames_before_foods + monoNo : monoNo);
    TextReplace(body_.child<stage::TextField>("setumei")).replace({{"AAAAA", item}});

    on_frame(frames.open, [this] { ad_.start(); });
    on_click(body_.child("twitter_btn"), [this, item] { main.share(item + "を入荷したよ！"); });
    on_answer(back_btn_, [this] {
        close();
        ad_.stop();
    });
}

void osirasePop::_start() {
    const bool with_ad = ad_.decide();
    if (!with_ad) body_.y = 280;
    back_btn_.y = with_ad ? 637.35 : 568;
    child<stage::Clip>("_main.card").stop_at(with_ad ? 1 : 2);
    child("_main.osirase_koukokuura").visible = with_ad;
    child("_main.sousyoku1").visible = child("_main.sousyoku2").visible = !with_ad;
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
    pro.review = pro.reviewPop = true;
    close();
}

}  // namespace mewcrest
