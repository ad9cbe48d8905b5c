#pragma once

#include "lib/away_time.h"
#include "system/hub.h"

namespace mewcrest {

/// Hands the game's notifications to the device. Whatever the device refuses is simply not shown.
class LocalNotifier : public LocalPush {
public:
    LocalNotifier(const Hub& hub, SaveStore& so) : hub_(hub), so_(so) {}

    void reserveLocalPush(int sec, const std::string& msg) override;
    void resetLocalPush() override;

    /// The player has switched notifications off. Setting it flushes.
    bool pushNg() const { return so_.data.pushNg; }
    void set_pushNg(bool off);
    /// At start-up: takes the switch from the record.
    void localPushInit() { set_pushNg(pushNg()); }

private:
    bool on_ios() const { return hub_.maker_has("iOS"); }
    bool available() const;

    const Hub& hub_;
    SaveStore& so_;
    int notifyID_ = 0;
};

}  // namespace mewcrest
