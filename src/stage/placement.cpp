/*
 * Turns position, scale, rotation, pivot, alpha and brightness into the matrix and tint used for
 * drawing.
 */
#include "stage/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

Matrix Placement::matrix() const {
    Matrix m{scale_x, 0, 0, scale_y, 0, 0};
    if (rotation != 0) {
        const double angle = rotation * std::numbers::pi / 180;
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        m = {scale_x * cosine, scale_x * sine, -scale_y * sine, scale_y * cosine, 0, 0};
    }
    // The pivot is scaled and rotated before it is subtracted: with scale 2, pivot (10, 0) and
    // position (100, 50), tx is 80.
    const Point origin = position() - m.apply(pivot);
    m.tx = origin.x;
    m.ty = origin.y;
    return m;
}

platform::Tint Placement::tint() const {
    const double light = std::clamp(brightness, -1.0, 1.0);
    return {1 - std::abs(light), std::max(light, 0.0), std::clamp(alpha, 0.0, 1.0)};
}

}  // namespace stage
