#pragma once

#include "system/ads/jisha_overlay.h"

namespace mewcrest {

/// The app wall: the maker's page of recommended apps, filling the display. Only the player closes it.
class Appjisha : public JishaOverlay {
public:
    /// Library symbols for the background (haikei), the close button and the title.
    struct Pictures {
        std::string_view haikei;
        std::string_view close_btn;
        std::string_view title;
    };

    /// Asks for nothing until it is first opened. `type` chooses the page.
    Appjisha(Hub& main, const Pictures& pictures, std::function<void()> on_closed, int type = 1);

    void _start() { open(); }
};

}  // namespace mewcrest
