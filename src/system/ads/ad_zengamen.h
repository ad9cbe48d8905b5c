#pragma once

#include <functional>

#include "system/ads/ad_page.h"

namespace mewcrest {

/// The web-view holder of the full-screen ad and of the app wall. It asks for the page, judges it by its title and
/// sends its links to the browser.
class AdZengamen {
public:
    enum class Loading {
        /// Asked for once, ahead of time. Stopping gives the load up, and a failure is final.
        preloaded,
        /// Asked for at each start until it is good. A load goes on after a stop.
        on_demand,
    };
    struct Reports {
        std::function<void()> shown;
        std::function<void()> failed;
    };

    AdZengamen(Hub& main, std::string adUrl, Loading loading, Reports reports);
    AdZengamen(const AdZengamen&) = delete;
    AdZengamen& operator=(const AdZengamen&) = delete;

    /// True from the start to the stop, whether or not there is a page to show.
    bool started() const { return StartFlg_; }

    /// Gives the view its rectangle, and hides it.
    void _set(const platform::Rect& place);
    void _start();
    void _stop();
    void _chudan();
    void _onActive();

private:
    enum class Verdict { none, good, failed };

    void show();
    void hide() { page_.view().set_viewport({}); }
    void fail();
    void page_completed();
    bool may_go_to(const std::string& location);

    Hub& main_;
    Loading loading_;
    Reports reports_;
    AdPage page_;
    platform::Rect place_;
    Verdict verdict_ = Verdict::none;
    bool StartFlg_ = false;
};

}  // namespace mewcrest
