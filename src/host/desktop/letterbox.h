#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace host {

/// How a part of the stage lies in a window: as large as fits, in the middle, on whole pixels.
struct Letterbox {
    Letterbox(const platform::Rect& area, platform::Size window)
        : area(area),
          scale(std::min(window.width / area.width, window.height / area.height)),
          origin{std::round((window.width - area.width * scale) / 2),
                 std::round((window.height - area.height * scale) / 2)} {}

    bool operator==(const Letterbox&) const = default;

    platform::Point to_stage(platform::Point pixel) const {
        return {area.left + (pixel.x - origin.x) / scale, area.top + (pixel.y - origin.y) / scale};
    }

    platform::Rect area;
    /// Pixels to the stage unit.
    double scale;
    /// The window's pixel at the area's top left corner.
    platform::Point origin;
};

}  // namespace host
