#pragma once

#include <cstdlib>

#include "stage/node.h"

namespace mewcrest {

/// A collision box in whole units: a centre and half sizes.
struct CollisionBox {
    int x = 0;
    int y = 0;
    int myWidthHarf = 0;
    int myHeightHarf = 0;

    /// The box round an object's origin whose half sizes are its width and height divided by `divisor`.
    static CollisionBox of(const stage::Node& obj, int divisor) {
        const stage::Rect size = obj.bounds();
        return {static_cast<int>(obj.x), static_cast<int>(obj.y), static_cast<int>(size.width / divisor),
                static_cast<int>(size.height / divisor)};
    }
};

/// Tests for a collision (shototu) across (yoko), up and down (tate), or both. Boxes that only touch don't collide.
namespace Collision {

inline bool shototuCheckYoko(const CollisionBox& a, const CollisionBox& b) {
    return std::abs(a.x - b.x) < a.myWidthHarf + b.myWidthHarf;
}
inline bool shototuCheckTate(const CollisionBox& a, const CollisionBox& b) {
    return std::abs(a.y - b.y) < a.myHeightHarf + b.myHeightHarf;
}
inline bool shototuCheckAll(const CollisionBox& a, const CollisionBox& b) {
    return shototuCheckYoko(a, b) && shototuCheckTate(a, b);
}

}  // namespace Collision
}  // namespace mewcrest
