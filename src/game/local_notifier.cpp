/*
 * Schedules and cancels local notifications, passing each call to the service through attempt so
 * that a refusal does not stop the game. Ids count up from 0 until resetLocalPush cancels
 * everything and starts over.
 */
#include "game/local_notifier.h"

#include "platform/notifications.h"

namespace mewcrest {
namespace {

void attempt(const auto& call) {
    try {
        call();
    } catch (const std::exception&) {
        // The game goes on the same without its notifications.
    }
}

}  // namespace

void LocalNotifier::reserveLocalPush(int sec, const std::string& msg) {
    if (sec <= 0 || pushNg() || !available()) return;
    platform::Notifications& service = hub_.platform().notifications;
    attempt([&] { service.register_app(); });

    // The id is used up even if scheduling then fails.
    platform::Notification notification{.id = notifyID_++, .delay_seconds = sec, .play_sound = true};
    if (on_ios()) {
        notification.title = msg;
        // The badge is set to 1 however many notifications are waiting, and resetLocalPush puts it
        // back to 0.
        notification.badge = 1;
    } else {
        notification.title = Hub::appName;
        notification.body = notification.ticker = msg;
        notification.sound_name = "";
    }
    attempt([&] { service.schedule(notification); });
}

void LocalNotifier::resetLocalPush() {
    notifyID_ = 0;
    if (!available()) return;
    platform::Notifications& service = hub_.platform().notifications;
    attempt([&] { service.cancel_all(); });
    if (on_ios()) attempt([&] { service.set_badge(0); });
}

void LocalNotifier::set_pushNg(bool off) {
    so_.data.pushNg = off;
    so_.flush();
}

bool LocalNotifier::available() const {
    // Stays false on any other maker, and also when the query itself throws.
    bool supported = false;
    if (on_ios() || hub_.maker_has("Android") || hub_.maker_has("Linux")) {
        attempt([&] { supported = hub_.platform().notifications.supported(); });
    }
    return supported;
}

}  // namespace mewcrest
