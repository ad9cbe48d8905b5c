#pragma once

#include <cstdint>

#include "stage/node.h"
#include "system/ads/ad_page.h"

namespace mewcrest {

class AdManager;

/// An ad slot: a web view that keeps one ad page loaded, and stands over a placeholder while it is wanted, good and
/// not paused. Taps in the ad go to the system's browser.
class Ad {
public:
    /// Shurui: the kind of slot. The interstitial covers banners, but not its own ads.
    enum class Shurui { banner, interstitial };

    /// Loads nothing yet. A `reload_sec` under 30 is a `std::invalid_argument`.
    Ad(Hub& main, AdManager& adManager, std::string url, int reload_sec, platform::Size size,
       Shurui shurui = Shurui::banner);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    /// The view was put on its place.
    stage::Signal<Ad&> DISPLAY_OK;
    /// The view was hidden, or the page failed.
    stage::Signal<Ad&> DISPLAY_NG;
    /// A tap was handed to the browser.
    stage::Signal<Ad&> CLICK;

    static constexpr int edge_height = 100;

    /// These two place the slot along the top or the bottom edge of the display, and pre-fetch.
    void _setDisplayHeader();
    void _setDisplayFotter();
    void _set_position(const stage::Node& placeholder);
    void _set_position_old(double x, double y, double width, double height);

    /// The pre-fetch: loads, unless a fresh page is there or on its way.
    void _reload_sec_over();
    void _reload();
    /// The page has arrived and passed the title test.
    bool is_conmplete() const { return state_ == State::good; }
    bool is_loading() const { return state_ == State::loading; }
    /// When the last good page arrived, in seconds of the wall clock; 0 before the first.
    std::int64_t timeStamp() const { return timeStamp_; }

    /// Wants the slot on screen, over `placeholder` or where it last stood. A place far off the stage is refused.
    void _start(stage::Node* placeholder = nullptr);
    /// As `_start`, but the page is not replaced while it shows.
    void _start_no_reload(stage::Node& placeholder);
    void _stop();
    /// Chudan: the pause, which `_onActive` ends.
    void _chudan();
    void _onActive();

private:
    enum class State { never_loaded, loading, good, failed };

    bool is_covered() const;
    void show();
    void show_unless_covered();
    void hide();
    void move_out_of_sight();
    void fail();
    void start_ticker();
    void count_second();
    void page_completed();
    bool may_go_to(const std::string& location);

    Hub& main_;
    AdManager& adManager_;
    int reload_sec_;
    Shurui shurui_;
    AdPage page_;
    stage::Rect place_;
    State state_ = State::never_loaded;
    std::int64_t timeStamp_ = 0;

    bool wanted_ = false;
    bool paused_ = false;
    bool reloads_while_wanted_ = true;

    /// Counts the seconds since the last load. It runs from the first start on, except while the game is suspended.
    stage::Handle ticker_;
    bool ever_started_ = false;
    int timerCnt_ = 0;
};

}  // namespace mewcrest
