/*
 * Arithmetic on rectangles and affine matrices; each function leaves its operands alone and
 * returns a new value.
 */
#include "platform/geometry.h"

#include <cmath>

namespace platform {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is dropped before any edges are compared, or a default one would stretch
    // the result to the origin.
    if (other.empty()) return *this;
    if (empty()) return other;
    const double x = std::min(left, other.left);
    const double y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
}

Rect Rect::intersected(const Rect& other) const {
    const double x = std::max(left, other.left);
    const double y = std::max(top, other.top);
    // A gap between the two gives size 0, not a negative one.
    return {x, y, std::max(0.0, std::min(right(), other.right()) - x),
            std::max(0.0, std::min(bottom(), other.bottom()) - y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// The corner shifts by the negative parts of both edge vectors. A quarter turn (a 0, b 1, c -1, d
// 0) of a 4 by 2 rectangle at the origin gives left -2, top 0, width 2, height 4.
Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.left, rect.top});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
    return std::abs(a * d - b * c) > 1e-9;
}

// Divides by the determinant unchecked, so invertible() must hold first.
Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace platform
