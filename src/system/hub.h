#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "stage/stage.h"
#include "system/frames.h"

namespace mewcrest {

/// Where the maker's services are. With no `domain` the game makes no connection.
struct Settings {
    std::string domain;  ///< The app service's host.
    int appID = 0;       ///< The game's number there.
    std::string push_domain;
    std::string google_project_id;  ///< The push service's project number.
    std::string ad_click_host;      ///< Addresses on this host count as a tap on the full-screen ad.
};

/// The root of the game's display, with the few facts that every service needs. `Main` extends it.
class Hub : public stage::Container {
public:
    static constexpr const char* appName = "みゃおらん";
    static constexpr const char* appPrefix = "mewcrest";
    static constexpr const char* vNo = "1.0.0";
    static constexpr int stageWidth = stage::design_size.width;
    static constexpr int stageHeight = stage::design_size.height;

    /// Sets up the stage and works out the display's size from the screen.
    Hub(stage::Stage& stage, Settings settings);

    const Settings settings;
    int fps;
    /// Suspended (chudan): the game is in the background.
    bool chudanFlg = false;
    /// The display in stage units. It reaches past the stage equally on both sides.
    int displayWidth = stageWidth;
    int displayHeight = stageHeight;

    platform::Platform& platform() const { return stage().platform(); }
    bool maker_has(std::string_view word) const;
    /// "iOS", "Android" or "Unknown".
    std::string_view isOS() const;

    /// How far the display reaches above the stage, and below it.
    int margin() const { return (displayHeight - stageHeight + 1) / 2; }
    /// How far it reaches to either side.
    int side_margin() const { return (displayWidth - stageWidth + 1) / 2; }

    Frames seconds(double count) const { return static_cast<Frames>(std::ceil(fps * count)); }
    /// The wall clock in milliseconds, and in whole seconds.
    double now() const;
    std::int64_t now_seconds() const { return static_cast<std::int64_t>(now() / 1000); }
    /// Milliseconds since the game started.
    double counter() const;
    /// A whole number from `min` to `max`, both included.
    int random(int min, int max) const;
};

}  // namespace mewcrest
