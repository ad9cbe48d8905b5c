#pragma once

namespace platform {

/// A day of the local calendar. Months and days count from 1.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, in whole milliseconds since the Unix epoch.
    virtual double now() const = 0;
    /// Milliseconds since the game started. It never jumps.
    virtual double counter() const = 0;
    virtual Date today() const = 0;
};

}  // namespace platform
