#pragma once

#include "game/cats/plaza_neko.h"
#include "game/photo/camera.h"

namespace mewcrest {

/// How the camera works in the plaza: the viewfinder opens in the middle of the display, and takes the cat nearest to
/// its middle, or two that are equally near, as the cats of a pair play are. `cats` must outlive the camera.
Camera::Rules plaza_photo_rules(const PlazaCats& cats);

}  // namespace mewcrest
