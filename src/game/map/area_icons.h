#pragma once

#include "game/uses_main.h"
#include "system/frames.h"

namespace mewcrest {

/// The pins that show which cat sits in which area, and the two retries that bring cats to a map with none to win.
class AreaIcons : private UsesMain {
public:
    /// The pins go into `layer`, which holds nothing else.
    explicit AreaIcons(stage::Container& layer) : layer_(layer) {}

    /// Rolls the areas afresh, and shows the outcome.
    void roll();
    /// Redraws the pins (marks) from the areas, and arms or disarms the retries by what it finds.
    void mark_update();
    /// One frame of the retries and of the pins' blinking.
    void step();

private:
    Frames retry_time() const { return main.seconds(10); }
    void add_icon(int area, int cat);

    stage::Container& layer_;
    /// The pins of the cats that have been met.
    std::vector<stage::Clip*> blinking_;

    /// Runs while no cat is shown.
    Countdown until_reroll_;
    /// Only befriended cats are shown. The frames spent so add up until another cat is added.
    bool only_friends_ = false;
    Frames only_friends_frames_ = 0;
};

}  // namespace mewcrest
