/*
 * Runs one ad slot as a load state beside a few flags: wanted, paused, and whether a shown page
 * may be replaced. Page notices move the state and callers move the flags; the view is put on its
 * place only when the slot is wanted and its page good, and is otherwise parked far above the
 * stage, still loaded. A ticker of one second drives renewals and retries. It stops itself while
 * the game is suspended, and _onActive or _start makes a new one.
 */
#include "system/ads/ad.h"

#include <cmath>
#include <stdexcept>

#include "platform/browser.h"
#include "system/ads/ad_manager.h"
#include "system/hub.h"

namespace mewcrest {
namespace {

constexpr int shortest_reload_sec = 30;
/// How long a failed page waits before it is tried again.
constexpr int reload_sec_ng = 10;
constexpr double out_of_sight = -1000;
/// A place further left or up than this is not on any display.
constexpr double furthest_place = -200;

}  // namespace

Ad::Ad(Hub& main, AdManager& adManager, std::string url, int reload_sec, platform::Size size, Shurui shurui)
    : main_(main),
      adManager_(adManager),
      reload_sec_(reload_sec),
      shurui_(shurui),
      page_(main, std::move(url),
            {.complete = [this] { page_completed(); },
             .error = [this] { fail(); },
             .location_changing = [this](const std::string& location) { return may_go_to(location); }}) {
    if (reload_sec < shortest_reload_sec) throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
    _set_position_old(out_of_sight, out_of_sight, size.width, size.height);
}

void Ad::_setDisplayHeader() {
    _set_position_old((Hub::stageWidth - main_.displayWidth) / 2.0, (Hub::stageHeight - main_.displayHeight) / 2.0,
                      main_.displayWidth, edge_height);
    _reload_sec_over();
}

void Ad::_setDisplayFotter() {
    _set_position_old((Hub::stageWidth - main_.displayWidth) / 2.0,
                      (Hub::stageHeight + main_.displayHeight) / 2.0 - edge_height, main_.displayWidth, edge_height);
    _reload_sec_over();
}

void Ad::_set_position(const stage::Node& placeholder) {
    const stage::Point origin = placeholder.to_stage();
    _set_position_old(origin.x, origin.y, placeholder.width(), placeholder.height());
}

void Ad::_set_position_old(double x, double y, double width, double height) {
    place_ = {std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)};
    if (wanted_ && is_conmplete()) {
        page_.view().set_viewport(place_);
    } else {
        move_out_of_sight();
    }
}

void Ad::_reload_sec_over() {
    if (state_ == State::never_loaded || state_ == State::failed || timerCnt_ >= reload_sec_) _reload();
}

void Ad::_reload() {
    timerCnt_ = 0;
    state_ = State::loading;
    page_.request();
}

void Ad::_start(stage::Node* placeholder) {
    if (placeholder != nullptr) _set_position(*placeholder);
    // A slot that was never placed still stands at -1000 and is turned away here, before _start
    // changes any flag.
    if (place_.left < furthest_place || place_.top < furthest_place || place_.empty()) return;

    wanted_ = true;
    reloads_while_wanted_ = true;
    if (is_conmplete()) {
        paused_ ? hide() : show_unless_covered();
    } else if (!is_loading()) {
        _reload();
    }
    ever_started_ = true;
    start_ticker();
}

void Ad::_start_no_reload(stage::Node& placeholder) {
    _start(&placeholder);
    // Has to follow _start, which sets this to true.
    reloads_while_wanted_ = false;
}

void Ad::_stop() {
    wanted_ = false;
    paused_ = false;
    hide();
}

void Ad::_chudan() {
    hide();
    if (ticker_) paused_ = true;
}

void Ad::_onActive() {
    paused_ = false;
    if (wanted_ && is_conmplete()) show();
    if (wanted_ && state_ == State::failed) _reload();
    if (ever_started_) start_ticker();
}

bool Ad::is_covered() const {
    return adManager_._is_disp_jishaZengamen() || adManager_._is_disp_jishaWall() ||
           (shurui_ == Shurui::banner && adManager_._is_disp_interAdMC());
}

void Ad::show() {
    page_.view().set_viewport(place_);
    DISPLAY_OK.emit(*this);
}

void Ad::show_unless_covered() {
    // A covered slot stays wanted, so the _onActive that follows the closing of an overlay shows
    // it.
    is_covered() ? _chudan() : show();
}

void Ad::hide() {
    move_out_of_sight();
    DISPLAY_NG.emit(*this);
}

void Ad::move_out_of_sight() {
    page_.view().set_viewport({place_.left, out_of_sight, place_.width, place_.height});
}

void Ad::fail() {
    state_ = State::failed;
    hide();
}

void Ad::start_ticker() {
    if (!ticker_) ticker_ = main_.stage().every(1000, [this] { count_second(); });
}

void Ad::count_second() {
    if (main_.chudanFlg) {
        ticker_.reset();
        return;
    }
    ++timerCnt_;
    // A failed page is retried after 10 seconds even if the slot isn't wanted. Otherwise, with
    // reload_sec_ at 60, the page is asked for again at count 60, even when its load never ended,
    // but only while the slot is wanted and wasn't started by _start_no_reload.
    const bool due = state_ == State::failed ? timerCnt_ >= reload_sec_ng
                                             : timerCnt_ >= reload_sec_ && wanted_ && reloads_while_wanted_;
    if (due) _reload();
}

void Ad::page_completed() {
    // A completion that follows an error doesn't make the page good; the state stays failed until
    // _reload.
    if (state_ == State::failed) {
        move_out_of_sight();
        return;
    }
    // A good page that completes again without a title keeps its state; the test below would take
    // it for an error.
    if (is_conmplete() && page_.view().title().empty()) return;
    if (page_.looks_like_error(0)) {
        fail();
        return;
    }

    adManager_.note_good_page();
    page_.mark_completed();
    state_ = State::good;
    timeStamp_ = main_.now_seconds();
    // A page fetched ahead of its start ends in hide(), so DISPLAY_NG is emitted for it although
    // it is good.
    const bool may_show = wanted_ && ticker_ && !paused_;
    may_show ? show_unless_covered() : hide();
}

bool Ad::may_go_to(const std::string& location) {
    // Redirects on the way to the page pass, as is_left_by is false until mark_completed.
    // Returning false cancels the step in the view, the browser having taken it.
    if (adManager_.adNG().keeps_inside(location) || !page_.is_left_by(location)) return true;
    CLICK.emit(*this);
    main_.platform().browser.open(location);
    return false;
}

}  // namespace mewcrest
