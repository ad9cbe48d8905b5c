/*
 * Takes one web page from hidden loading through a verdict to the screen. A page is shown and
 * reported once the holder is started and the verdict is good, whichever comes second: _start()
 * shows a page that is already good, and page_completed() one that turns good later. _set() has to
 * come first, because showing copies place_ into the viewport, while hiding empties the viewport
 * and leaves place_ alone.
 */
#include "system/ads/ad_zengamen.h"

#include <cmath>

#include "platform/browser.h"
#include "system/hub.h"

namespace mewcrest {

AdZengamen::AdZengamen(Hub& main, std::string adUrl, Loading loading, Reports reports)
    : main_(main),
      loading_(loading),
      reports_(std::move(reports)),
      page_(main, std::move(adUrl),
            {.complete = [this] { page_completed(); },
             .error = [this] { fail(); },
             .location_changing = [this](const std::string& location) { return may_go_to(location); }}) {}

void AdZengamen::_set(const platform::Rect& place) {
    // Centring can leave half units, so fractions are dropped: a left edge of 10.5 becomes 10.
    place_ = {std::trunc(place.left), std::trunc(place.top), std::trunc(place.width), std::trunc(place.height)};
    // This tells the view what size to lay its page out for while it is hidden.
    page_.view().set_viewport(place_);
    hide();
    if (loading_ == Loading::preloaded && verdict_ != Verdict::good) page_.request();
}

void AdZengamen::_start() {
    StartFlg_ = true;
    if (verdict_ == Verdict::good) {
        show();
    } else if (loading_ == Loading::on_demand) {
        page_.request();
    }
}

void AdZengamen::_stop() {
    StartFlg_ = false;
    _chudan();
}

// Leaves StartFlg_ alone, so that _onActive() can bring the page back. _stop() clears it first.
void AdZengamen::_chudan() {
    hide();
    if (loading_ == Loading::preloaded) page_.view().stop();
}

void AdZengamen::_onActive() {
    if (verdict_ == Verdict::failed) page_.request();
    // Sets the viewport directly, since show() would report the same showing again.
    if (StartFlg_ && page_.completed()) page_.view().set_viewport(place_);
}

void AdZengamen::show() {
    page_.view().set_viewport(place_);
    reports_.shown();
}

void AdZengamen::fail() {
    verdict_ = Verdict::failed;
    hide();
    // The report comes last because the owner may call back into _stop(), as Zengamen does.
    reports_.failed();
}

void AdZengamen::page_completed() {
    if (loading_ == Loading::preloaded && verdict_ == Verdict::failed) return;
    if (page_.looks_like_error(1)) {
        fail();
        return;
    }
    verdict_ = Verdict::good;
    page_.mark_completed();
    if (StartFlg_) show();
}

bool AdZengamen::may_go_to(const std::string& location) {
    const std::string& click_host = main_.settings.ad_click_host;
    if ((!click_host.empty() && occurs_from(location, click_host, 1)) || !page_.is_left_by(location)) return true;
    main_.platform().browser.open(location);
    return false;
}

}  // namespace mewcrest
