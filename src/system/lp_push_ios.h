#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/push.h"

namespace stage {
class TextField;
}

namespace mewcrest {

class Hub;

/// Registers the device with the maker's push service. Its owner keeps it until the token has been sent.
class LpPushIOS {
public:
    /// Reads the push environment from the app descriptor. If that names none, the object does nothing. `log`, if
    /// given, shows what happens.
    LpPushIOS(Hub& main, std::string app_id, std::string client_id, std::string domain,
              stage::TextField* log = nullptr);
    LpPushIOS(const LpPushIOS&) = delete;
    LpPushIOS& operator=(const LpPushIOS&) = delete;

    /// Subscribes, which asks the player's permission, at most once a minute. Each token is sent to the push host.
    void _regist();

private:
    platform::Push::Handlers handlers() const;
    void send_token(const std::string& token);
    void logAdd(const std::string& message);

    Hub& main_;
    std::string app_id_;
    std::string client_id_;
    std::string domain_;
    stage::TextField* log_;
    std::optional<std::string> apn_div_;
    /// When it last subscribed, in seconds of the wall clock.
    std::int64_t regDate_ = 0;
    /// The device keeps the handlers, maybe for longer than this object lasts.
    std::shared_ptr<LpPushIOS*> self_ = std::make_shared<LpPushIOS*>(this);
    std::vector<std::unique_ptr<platform::HttpRequest>> requests_;
};

/// "production" or "development", whichever an app descriptor's entries name.
std::optional<std::string> push_environment(std::string descriptor);

}  // namespace mewcrest
