/*
 * Plain data for one local notification, and the abstract interface through which the game
 * schedules and cancels them and sets the badge.
 */
#pragma once

#include <optional>
#include <string>

namespace platform {

struct Notification {
    int id = 0;
    int delay_seconds = 0;
    std::string title;
    std::string body;
    std::string ticker;
    int badge = 0;
    bool play_sound = false;
    // Unset is a different state from an empty name.
    std::optional<std::string> sound_name;
};

/// Local notifications. Any call may throw a `std::exception`.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool supported() = 0;
    virtual void register_app() = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel_all() = 0;
    virtual void set_badge(int count) = 0;
};

}  // namespace platform
