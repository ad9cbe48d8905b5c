#pragma once

#include "game/uses_main.h"

namespace mewcrest {

/// A gift (omiyage) or a dropped item on the ground. A new one falls into place.
class omiyage : public GameClip {
public:
    omiyage(int kind, stage::Point at) : GameClip("omiyage") {
        child<stage::Clip>("_main").stop_at(kind);
        move_to(at);
    }

    /// Skips the fall.
    void lie_still() { stop_at(frame_count()); }
};

}  // namespace mewcrest
