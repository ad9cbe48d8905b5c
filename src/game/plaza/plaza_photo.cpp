/*
 * Picks the plaza cats for a photo by their distance from the viewfinder's middle, and packs that
 * choice with the camera's other settings.
 */
#include "game/plaza/plaza_photo.h"

#include <cmath>
#include <limits>

namespace mewcrest {
namespace {

Camera::Subjects nearest(const PlazaCats& cats, const CollisionBox& viewfinder) {
    Camera::Subjects subjects;
    double least = std::numeric_limits<double>::infinity();
    for (const PlazaNeko* cat : cats) {
        if (!Collision::shototuCheckAll(CollisionBox::of(*cat, 2), viewfinder)) continue;
        const double distance = std::hypot(cat->x - viewfinder.x, cat->y - viewfinder.y);
        if (distance < least) {
            least = distance;
            // Assigning the whole value also drops an earlier `second`. Distances of 40, 40 and 30
            // leave only the third cat.
            subjects = {.cat = cat->myNumber};
        } else if (distance == least) {
            // Exact equality is enough for a pair play, whose cats are both given the same meeting
            // point.
            subjects.second = cat->myNumber;
        }
    }
    // With no cat in the viewfinder this is still the default value.
    return subjects;
}

}  // namespace

Camera::Rules plaza_photo_rules(const PlazaCats& cats) {
    // The stage stands in the middle of a taller or wider display, so its middle is the display's too.
    return {.share_prefix = "広場で、",
            .viewfinder_start =
                [] {
                    return stage::Point{Hub::stageWidth / 2.0, Hub::stageHeight / 2.0};
                },
            .subjects = [&cats](const CollisionBox& viewfinder) { return nearest(cats, viewfinder); },
            .warn_when_full = true,
            .keep_delay = 500};
}

}  // namespace mewcrest
