#pragma once

#include "platform/figure.h"

namespace stage {

using platform::Matrix;
using platform::Point;
using platform::Rect;

/// Where an object stands in its parent, and how it looks there.
struct Placement {
    double x = 0;
    double y = 0;
    /// Negative mirrors.
    double scale_x = 1;
    double scale_y = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    /// From -1 (black) through 0 (as drawn) to 1 (white).
    double brightness = 0;
    /// The object's own point that stands at (x, y).
    Point pivot;

    Point position() const { return {x, y}; }
    void move_to(Point point) {
        x = point.x;
        y = point.y;
    }

    Matrix matrix() const;
    platform::Tint tint() const;
};

}  // namespace stage
