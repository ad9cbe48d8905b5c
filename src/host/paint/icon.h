#pragma once

#include "platform/painter.h"

namespace host {

/// The game's icon, `side` pixels square. Up to 32 pixels it is the plainer drawing, which stays legible that small.
platform::Image draw_icon(platform::Painter& painter, int side);

}  // namespace host
