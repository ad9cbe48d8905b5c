#pragma once

#include <map>

#include "platform/clock.h"
#include "platform/notifications.h"

namespace host {

/// Keeps notifications until their delay has passed, then hands them to the desktop's notification service.
///
/// The service is not spoken to before then, so a slow or absent one never holds up play. Without one, nothing shows.
class DesktopNotifications : public platform::Notifications {
public:
    explicit DesktopNotifications(const platform::Clock& clock);
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    ~DesktopNotifications() override;

    bool supported() override { return true; }
    void register_app() override {}
    void schedule(const platform::Notification& notification) override;
    void cancel_all() override { waiting_.clear(); }
    /// A desktop has no badges.
    void set_badge(int) override {}

    void show_due();

private:
    struct Waiting {
        /// On the wall clock, which like the island goes on while the computer sleeps.
        double due = 0;
        platform::Notification notification;
    };

    const platform::Clock& clock_;
    std::map<int, Waiting> waiting_;
};

}  // namespace host
