#pragma once

#include <cmath>
#include <ctime>

#include "platform/clock.h"

namespace host {

/// A clock that moves only when it is told to.
class VirtualClock : public platform::Clock {
public:
    explicit VirtualClock(double start) : start_(start) {}

    double now() const override { return start_ + counter(); }
    double counter() const override { return std::floor(elapsed_ + rounding_slack); }
    platform::Date today() const override {
        const auto seconds = static_cast<std::time_t>(now() / 1000);
        std::tm local{};
        localtime_r(&seconds, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }

    void advance(double milliseconds) { elapsed_ += milliseconds; }

private:
    /// Lets 24 steps of 1000 / 24 ms make a whole second.
    static constexpr double rounding_slack = 1e-3;

    double start_;
    double elapsed_ = 0;
};

}  // namespace host
