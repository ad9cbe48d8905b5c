#pragma once

#include <algorithm>

namespace mewcrest {

/// A length of time in frames.
using Frames = int;

/// Counts frames down to something.
class Countdown {
public:
    Countdown() = default;
    explicit Countdown(Frames length) : left_(length) {}

    void start(Frames length) { left_ = std::max(length, 1); }
    void cancel() { left_ = 0; }
    bool running() const { return left_ > 0; }
    /// Counts one frame. True on the frame that it runs out.
    bool step() { return left_ > 0 && --left_ == 0; }

private:
    Frames left_ = 0;
};

}  // namespace mewcrest
