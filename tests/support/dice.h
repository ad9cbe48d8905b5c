#pragma once

#include <deque>
#include <random>

#include "platform/random.h"

namespace support {

/// Gives the draws in `script` first, and seeded ones after them.
struct Dice : platform::Random {
    double next() override {
        if (script.empty()) return static_cast<double>(engine()) / (std::mt19937::max() + 1.0);
        const double draw = script.front();
        script.pop_front();
        return draw;
    }

    std::deque<double> script;
    std::mt19937 engine{1};
};

}  // namespace support
