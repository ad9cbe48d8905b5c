#pragma once

#include "stage/clip.h"
#include "stage/stage.h"

namespace mewcrest {

/// The curtain between two scenes.
class Loading : public stage::Clip {
public:
    explicit Loading(stage::Stage& stage) : Clip(stage, "Loading") {
        move_to({stage::design_size.width / 2.0, stage::design_size.height / 2.0});
        remove_at_end();
    }

    void close_over(stage::Container& display) {
        display.add(shared_from_this());
        play_from(first_frame);
    }
    bool closing() const { return frame() < shut_frame; }
    /// True on the one frame on which the scenes are swapped.
    bool just_shut() const { return frame() == shut_frame; }
    void hold() {
        stop_at(hold_frame);
        backdrop_.visible = false;
    }
    void open() { play_from(hold_frame); }

private:
    static constexpr int first_frame = 2;
    static constexpr int shut_frame = 10;
    static constexpr int hold_frame = 11;

    /// Fills the display at start-up, when there is no scene to close over.
    stage::Node& backdrop_ = child("backdrop");
};

}  // namespace mewcrest
