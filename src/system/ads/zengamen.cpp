/*
 * Adds a time limit and a backdrop to the preloaded overlay. Completion, failure and closing each
 * end the wait.
 */
#include "system/ads/zengamen.h"

#include "system/hub.h"

namespace mewcrest {
namespace {

constexpr stage::Rect page_place{80, 283, 480, 400};
constexpr double time_out_ms = 3000;

std::string page_url(const Settings& settings) {
    return "http://" + settings.domain + "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(settings.appID) +
           "&v_no=" + Hub::vNo;
}

}  // namespace

Zengamen::Zengamen(Hub& main, std::function<void()> on_closed, int type)
    : JishaOverlay(main, {"Zengamen", "haikei.close_btn", page_url(main.settings), AdZengamen::Loading::preloaded},
                   std::move(on_closed)) {
    haikei_.stop_at(type == 0 || type == 1 ? 1 : 2);
    // This starts the preload, so a failure can reach on_closed before the overlay has ever been
    // opened.
    adZengamen_._set(page_place);
}

void Zengamen::_start() {
    if (stat_ == Stat::failed) return;
    // Has to precede open(), which shows the backdrop again at once if the page is ready.
    haikei_.visible = false;
    open();
    // Checked after open(): a ready page has set stat_ to shown by now and needs no timer.
    if (stat_ == Stat::not_yet_shown) time_out_ = stage().after(time_out_ms, [this] { call_stop(); });
}

void Zengamen::call_stop() {
    time_out_.reset();
    JishaOverlay::call_stop();
}

void Zengamen::_complete() {
    JishaOverlay::_complete();
    haikei_.visible = true;
    time_out_.reset();
}

void Zengamen::_error() {
    JishaOverlay::_error();
    call_stop();
}

}  // namespace mewcrest
