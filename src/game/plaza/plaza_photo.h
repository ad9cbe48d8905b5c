#pragma once

#include "game/cats/plaza_neko.h"
#include "game/photo/camera.h"

namespace mewcrest {

/// How the camera works in the plaza: it takes the cat nearest to the viewfinder's middle, or two that are equally
/// near, as the cats of a pair play are. `cats` must outlive the camera.
Camera::Rules plaza_photo_rules(const Hub& hub, const PlazaCats& cats);

}  // namespace mewcrest
