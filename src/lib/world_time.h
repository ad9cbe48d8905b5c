#pragma once

namespace mewcrest {

/// The world's clocks count milliseconds of the wall clock.
inline constexpr double second_ms = 1000;
inline constexpr double minute_ms = 60 * second_ms;

}  // namespace mewcrest
