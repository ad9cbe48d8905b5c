/*
 * Holds notifications in a map by id and shows them through libnotify. No timer runs here: an
 * entry waits until a call of `show_due` finds its time has come.
 */
#include "host/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

namespace host {
namespace {

void show(const platform::Notification& notification) {
    // The body is read as markup.
    char* body = g_markup_escape_text(notification.body.c_str(), -1);
    NotifyNotification* bubble = notify_notification_new(notification.title.c_str(), body, nullptr);
    // The new variant is floating and the bubble takes it over, so it isn't released here.
    notify_notification_set_hint(bubble, "suppress-sound", g_variant_new_boolean(!notification.play_sound));
    notify_notification_show(bubble, nullptr);
    g_object_unref(bubble);
    g_free(body);
}

}  // namespace

DesktopNotifications::DesktopNotifications(const platform::Clock& clock) : clock_(clock) {
    notify_init("mewcrest");
}

DesktopNotifications::~DesktopNotifications() {
    notify_uninit();
}

void DesktopNotifications::schedule(const platform::Notification& notification) {
    // Delays are in seconds and the clock in milliseconds: 90 seconds from 1,000,000 is 1,090,000.
    // An id already waiting is replaced.
    waiting_[notification.id] = {clock_.now() + 1000.0 * notification.delay_seconds, notification};
}

void DesktopNotifications::show_due() {
    for (auto entry = waiting_.begin(); entry != waiting_.end();) {
        if (entry->second.due <= clock_.now()) {
            show(entry->second.notification);
            entry = waiting_.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace host
