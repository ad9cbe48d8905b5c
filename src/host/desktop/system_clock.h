/*
 * Declares a clock whose counter starts near zero, because the moment of its construction is kept
 * in `start_`.
 */
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace host {

class SystemClock : public platform::Clock {
public:
    double now() const override;
    double counter() const override;
    platform::Date today() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace host
