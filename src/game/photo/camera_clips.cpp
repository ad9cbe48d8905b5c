#include "game/photo/camera_clips.h"

#include <algorithm>

#include "common/my_util.h"
#include "stage/html.h"

namespace mewcrest {
namespace {

/// A move is a drag only this far from the press, across and down alike, and this many milliseconds after it.
constexpr double drag_distance = 10;
constexpr double drag_delay = 50;

}  // namespace

camera_no_waku::camera_no_waku(std::function<void()> on_tap) : GameClip("camera_no_waku") {
    name = "camera_waku";
    visible = false;
    const auto down = [this](const TouchEvent& press) {
        pressed_at_ = main.counter();
        pressed_on_ = press.position;
        dragged_ = false;
    };
    const auto up = [this, on_tap = std::move(on_tap)](const TouchEvent&) {
        if (!dragged_) on_tap();
    };
    main.myClickManager.addEventListenerDownUp(*this, down, up);
    main.myClickManager.addEventListenerMove(*this, [this](const TouchEvent& move) { _satuei_mc_move(move.position); });
}

void camera_no_waku::_satuei_mc_move(stage::Point finger) {
    const stage::Point way = finger - pressed_on_;
    if (std::min(std::abs(way.x), std::abs(way.y)) < drag_distance || main.counter() - pressed_at_ < drag_delay) return;
    dragged_ = true;
    const double inset_x = width() / 2 - main.side_margin();
    const double inset_y = height() / 2 - main.margin();
    move_to({std::clamp(finger.x, inset_x, Hub::stageWidth - inset_x),
             std::clamp(finger.y, inset_y, Hub::stageHeight - inset_y)});
}

syasin_touroku::syasin_touroku(std::string share_prefix, double keep_delay)
    : Popup("syasin_touroku", frames, {-100, -100}), keep_delay_(keep_delay) {
    name = "syasin_pop";
    on_frame(frames.open, [this] { _start_adFeed(); });
    on_answer(keep_, [this] { _syasin_hozon(); });
    on_answer(discard_, [this] {
        store_.kesu_picture(syasinNo_, syasinMai_);
        finish();
    });
    on_answer(body_.child("back_btn"), [this] { finish(); });
    on_click(body_.child("twitter_btn"), [this, share_prefix = std::move(share_prefix)] {
        store_.twitter_load(syasinNo_, syasinMai_, share_prefix);
        sound("popOn");
    });
}

void syasin_touroku::prepare(int cat, int serial, std::string_view caption) {
    syasinNo_ = cat;
    syasinMai_ = serial;
    syasinTime_ = main.counter();
    pending_ = true;
    photo_.show(cat, serial);
    sentence_.replace({{"AAAAAAAAA", stage::escape_html(MyUtil::trim(caption))}});
}

void syasin_touroku::_start() {
    const bool with_ad = ad_.decide();
    body_.stop_at(asking_page);
    card_.stop_at(with_ad ? 1 : 2);
    holder_.y = with_ad ? -210 : -170;
    bunsyo_.y = with_ad ? 318.25 : 358.25;
    for (stage::Node* button : {&keep_, &discard_, &body_.child("back_btn"), &body_.child("twitter_btn")}) {
        button->y = with_ad ? 536.4 : 439.55;
    }
    ad_backing_.y = with_ad ? 399 : 439;
    ad_backing_.visible = with_ad;
    open();
}

void syasin_touroku::_start_adFeed() {
    if (standing() && body_.frame() == asking_page) ad_.start(true);
}

void syasin_touroku::_syasin_hozon() {
    // An ad that has failed must not leave discarding as the only way out.
    const bool ad_on_its_way = ad_.wanted() && main.ad_feed4.is_loading();
    if (ad_on_its_way || main.counter() - syasinTime_ < keep_delay_) return;
    body_.stop_at(saved_page);
    bunsyo_.set_text("保存しました！");
    _stop_adFeed();
    sound("click");
}

void syasin_touroku::finish() {
    pending_ = false;
    close();
    _stop_adFeed();
    sound("popOff");
}

}  // namespace mewcrest
