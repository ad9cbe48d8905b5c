#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Remote notifications.
class Push {
public:
    struct Handlers {
        std::function<void(const std::string& token)> token;
        std::function<void(const std::string& type)> notification;
        std::function<void(const std::string& level, const std::string& code)> status;
    };

    virtual ~Push() = default;

    /// The notification styles the device can show. None means that it has no remote push.
    virtual std::vector<std::string> styles() const = 0;
    /// Asks the player's permission. If it is given, the device's token comes later.
    virtual void subscribe(Handlers handlers) = 0;
    /// Whether asking for remote push shows the system's permission prompt, which sends the game to the background
    /// and brings it back.
    virtual bool shows_permission_prompt() const = 0;
};

}  // namespace platform
