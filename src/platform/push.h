#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Remote notifications.
class Push {
public:
    virtual ~Push() = default;

    /// The notification styles the device can show. None means that it has no remote push.
    virtual std::vector<std::string> styles() const = 0;
    /// Asks the player's permission. If it is given, `on_token` gets the device's token later.
    virtual void subscribe(std::function<void(const std::string& token)> on_token) = 0;
};

}  // namespace platform
