#pragma once

#include <cstdint>

#include "platform/figure.h"

namespace host {

/// A painted figure, without its empty border.
struct Bitmap {
    platform::Image image;
    /// Where its top-left corner lies, in pixels from the figure's origin.
    platform::Point offset;
    /// Tells it from every other bitmap.
    std::uint64_t key = 0;
    /// Every pixel is opaque, as in a backdrop: it hides whatever lies beneath.
    bool opaque = false;
};

}  // namespace host
