/*
 * Checks that boxes, given by centre and half size, overlap only beyond touching: 5 + 6 exceeds
 * the distance of 10, 5 + 5 doesn't.
 */
#include "game/collision.h"

#include <gtest/gtest.h>

namespace mewcrest {
namespace {

TEST(Collision, BoxesOverlapOnlyWhenTheyDoSoBothWaysAndMoreThanTouch) {
    const CollisionBox box{0, 0, 5, 5};
    EXPECT_TRUE(Collision::shototuCheckAll(box, {-10, 10, 6, 6}));
    EXPECT_FALSE(Collision::shototuCheckAll(box, {-10, 10, 5, 6}));
    EXPECT_FALSE(Collision::shototuCheckAll(box, {-10, 10, 6, 5}));
}

}  // namespace
}  // namespace mewcrest
