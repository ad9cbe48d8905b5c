/*
 * Moves the overlay on and off the stage and keeps stat_ in step with the page holder's reports.
 * The close button goes through the virtual call_stop(), and the reports through _complete() and
 * _error(), so a derived overlay can add its own steps.
 */
#include "system/ads/jisha_overlay.h"

#include "system/hub.h"

namespace mewcrest {

JishaOverlay::JishaOverlay(Hub& main, const Setup& setup, std::function<void()> on_closed)
    : Clip(main.stage(), setup.symbol),
      adZengamen_(main, setup.adUrl, setup.loading, {.shown = [this] { _complete(); }, .failed = [this] { _error(); }}),
      on_closed_(std::move(on_closed)),
      close_press_(child(setup.close_btn).pressed.connect([this](const stage::PointerEvent&) { call_stop(); })) {
    park();
}

void JishaOverlay::call_stop() {
    park();
    adZengamen_._stop();
    // Called last, so the owner already finds is_displayed() false.
    on_closed_();
}

void JishaOverlay::_remove() {
    close_press_.reset();
    adZengamen_._stop();
    remove();
}

void JishaOverlay::open() {
    raise();
    move_to({0, 0});
    visible = true;
    // Comes before the holder's start, which may run _complete() at once and hide the indicator
    // again.
    if (stat_ != Stat::shown) loading_.visible = true;
    adZengamen_._start();
}

void JishaOverlay::_complete() {
    loading_.visible = false;
    stat_ = Stat::shown;
}

void JishaOverlay::park() {
    move_to({-3000, -3000});
    visible = false;
}

}  // namespace mewcrest
