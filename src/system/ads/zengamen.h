#pragma once

#include "system/ads/jisha_overlay.h"

namespace mewcrest {

/// Zengamen: the maker's full-screen ad, one preloaded page over the dimmed stage. If the page fails or is late, the
/// overlay goes away by itself.
class Zengamen : public JishaOverlay {
public:
    /// `on_closed` is called whenever it closes, fails or times out. `type` chooses the frame round the page.
    Zengamen(Hub& main, std::function<void()> on_closed, int type = 1);

    /// How dark the stage gets.
    void set_alpha(double dimming) { child("mememe").alpha = dimming; }
    void _start();
    void call_stop() override;

private:
    void _complete() override;
    void _error() override;

    /// Haikei, the backdrop: the frame round the page, with the close button.
    stage::Clip& haikei_ = child<stage::Clip>("haikei");
    stage::Handle time_out_;
};

}  // namespace mewcrest
