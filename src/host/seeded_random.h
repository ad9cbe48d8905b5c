#pragma once

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace host {

/// The same seed gives the same draws on every machine.
class SeededRandom : public platform::Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double next() override { return static_cast<double>(engine_() >> 11U) * 0x1p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace host
