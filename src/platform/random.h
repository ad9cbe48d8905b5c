#pragma once

namespace platform {

class Random {
public:
    virtual ~Random() = default;

    /// A uniform draw from [0, 1).
    virtual double next() = 0;
};

}  // namespace platform
