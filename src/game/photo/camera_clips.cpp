/*
 * Implements the viewfinder, which tells a drag from a tap, and the popup that asks about a stored
 * photo. The popup is filled by prepare and opened by _start; keeping the photo turns it to the
 * saved page, while discarding deletes the photo and closes it. Its ad is started only on the
 * asking page, while the popup stands and is not covered.
 */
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

camera_no_waku::camera_no_waku(std::function<void()> on_tap) : GameClip("camera_no_waku"), on_tap_(std::move(on_tap)) {
    name = "camera_waku";
    visible = false;
    main.myClickManager.addEventListenerDownUp(
        *this, [this](const TouchEvent& press) { _satuei_mc_down(press.position); },
        [this](const TouchEvent&) { _satuei_mc_up(); });
    main.myClickManager.addEventListenerMove(*this, [this](const TouchEvent& move) { _satuei_mc_move(move.position); });
}

void camera_no_waku::_satuei_mc_down(stage::Point finger) {
    cameraDown_ = main.counter();
    pressed_on_ = finger;
    camera_move_ = false;
}

void camera_no_waku::_satuei_mc_move(stage::Point finger) {
    const stage::Point way = finger - pressed_on_;
    // The smaller of the two distances decides: 40 across and 6 down is no drag, 12 and 15 is one
    // after 50 milliseconds. Coming back near the press stops the following, but camera_move_
    // stays true, so the release is still no tap.
    if (std::min(std::abs(way.x), std::abs(way.y)) < drag_distance || main.counter() - cameraDown_ < drag_delay) return;
    camera_move_ = true;
    // The insets must not exceed half the stage, because std::clamp needs its lower bound to be no
    // greater than its upper one.
    const double inset_x = width() / 2 - main.side_margin();
    const double inset_y = height() / 2 - main.margin();
    move_to({std::clamp(finger.x, inset_x, Hub::stageWidth - inset_x),
             std::clamp(finger.y, inset_y, Hub::stageHeight - inset_y)});
}

void camera_no_waku::_satuei_mc_up() const {
    if (!camera_move_) on_tap_();
}

syasin_touroku::syasin_touroku(std::string share_prefix, double keep_delay)
    : Popup("syasin_touroku", frames, {-100, -100}), share_prefix_(std::move(share_prefix)), keep_delay_(keep_delay) {
    name = "syasin_pop";
    // The card behind the photo, and what stands on it.
    ad_.layout.frames(card_, 1, 2)
        .height(holder_, -210, -170)
        .height(bunsyo_, 318.25, 358.25)
        .height(ad_backing_, 399, 439)
        .shown_with_ad(ad_backing_);
    for (stage::Node* button : {&keep_, &discard_, &back_, &share_}) ad_.layout.height(*button, 536.4, 439.55);
    on_frame(frames.open, [this] { _start_adFeed(); });
    on_answer(keep_, [this] { _syasin_hozon(); });
    on_answer(discard_, [this] { _suteru_back(); });
    on_answer(back_, [this] { _syasin_back(); });
    on_click(share_, [this] { _syasin_twitter(); });
}

void syasin_touroku::prepare(int cat, int serial, std::string_view caption) {
    syasinNo_ = cat;
    syasinMai_ = serial;
    // The keep delay counts from here, not from the opening: with a delay of 1000, a popup that
    // stands after 700 ignores keep for another 300.
    syasinTime_ = main.counter();
    photo_.show(cat, serial);
    sentence_.replace({{"AAAAAAAAA", stage::escape_html(MyUtil::trim(caption))}});
}

void syasin_touroku::_start() {
    // The last photo may have left the saved page showing, on which _start_adFeed does nothing.
    body_.stop_at(asking_page);
    ad_.decide();
    open();
}

void syasin_touroku::set_covered(bool covered) {
    covered_ = covered;
    // If the popup is still opening, the start is refused by standing(), and the handler on the
    // open frame tries again.
    if (is_open()) covered ? _stop_adFeed() : _start_adFeed();
}

void syasin_touroku::_start_adFeed() {
    if (standing() && !covered_ && body_.frame() == asking_page) ad_.start(true);
}

void syasin_touroku::_syasin_hozon() {
    // An ad that has failed must not leave discarding as the only way out.
    const bool ad_on_its_way = ad_.wanted() && main.ad_feed4.is_loading();
    if (ad_on_its_way || main.counter() - syasinTime_ < keep_delay_) return;
    // Turning the page also keeps a later set_covered(false) from bringing the ad back.
    body_.stop_at(saved_page);
    bunsyo_.set_text("保存しました！");
    _stop_adFeed();
    // The saved page has no ad, so it closes up rather than keep an empty place for one.
    ad_.layout.apply(false);
    sound("click");
}

void syasin_touroku::_suteru_back() {
    store_.kesu_picture(syasinNo_, syasinMai_);
    _syasin_back();
}

void syasin_touroku::_syasin_back() {
    close();
    _stop_adFeed();
    sound("popOff");
}

void syasin_touroku::_syasin_twitter() {
    // Reads the photo from its stored file again, so sharing depends on that file still being
    // there.
    store_.twitter_load(syasinNo_, syasinMai_, share_prefix_);
    sound("popOn");
}

}  // namespace mewcrest
