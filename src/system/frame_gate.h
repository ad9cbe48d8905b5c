#pragma once

#include "system/hub.h"

namespace mewcrest {

/// Holds the curtain until frames come fast enough: a share of the frames of so many seconds, within that time.
class FrameGate {
public:
    struct Demand {
        double share = 0;
        double seconds = 0;
    };

    explicit FrameGate(const Hub& hub) : hub_(hub) {}

    Demand standing{.share = 0.8, .seconds = 0.5};
    /// What is above 0 here replaces the standing demand until the gate is next passed.
    Demand one_time;

    void begin() {
        in_use_ = {one_time.share > 0 ? one_time.share : standing.share,
                   one_time.seconds > 0 ? one_time.seconds : standing.seconds};
        restart();
    }
    void count_frame() { ++frames_; }
    /// A count that is reached too late starts a new window.
    bool met() {
        if (frames_ < static_cast<int>(hub_.fps * in_use_.seconds) * in_use_.share) return false;
        if (hub_.counter() - window_start_ <= 1000 * in_use_.seconds) return true;
        restart();
        return false;
    }

private:
    void restart() {
        frames_ = 0;
        window_start_ = hub_.counter();
    }

    const Hub& hub_;
    Demand in_use_;
    int frames_ = 0;
    double window_start_ = 0;
};

}  // namespace mewcrest
