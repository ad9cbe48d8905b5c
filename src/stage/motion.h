#pragma once

#include <vector>

#include "stage/placement.h"

namespace stage {

enum class Ease { linear, in, out, inout, back, hold };

/// One property over the frames of a timeline.
struct Track {
    struct Key {
        double frame = 1;
        double value = 0;
        /// How it runs on to the next key.
        Ease ease = Ease::linear;
    };
    struct Wave {
        double amplitude = 0;
        double period = 1;
        double phase = 0;
    };

    /// The value when there are no keys.
    double rest = 0;
    /// In order of their frames.
    std::vector<Key> keys;
    Wave wave;

    bool animated() const { return !keys.empty() || wave.amplitude != 0; }
    double at(int frame) const;
};

/// Where a child stands on each frame of its parent.
struct Motion {
    Track x;
    Track y;
    Track scale{1};
    Track scale_x{1};
    Track scale_y{1};
    Track rotation;
    Track alpha{1};
    Track brightness;
    Point pivot;

    Placement at(int frame) const;
    /// Sets the animated properties and leaves the others as they are.
    void drive(Placement& placement, int frame) const;
};

}  // namespace stage
