#pragma once

#include "host/desktop/desktop_audio.h"
#include "host/desktop/desktop_browser.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/desktop_notifications.h"
#include "host/desktop/desktop_share.h"
#include "host/desktop/display.h"
#include "host/desktop/no_push.h"
#include "host/desktop/options.h"
#include "host/desktop/system_clock.h"
#include "host/paint/bitmap_files.h"
#include "host/paint/cairo_painter.h"
#include "host/seeded_random.h"
#include "host/storage/disk_assets.h"
#include "host/storage/disk_files.h"
#include "host/storage/disk_stores.h"
#include "host/web/web.h"
#include "stage/stage.h"

namespace host {

/// A stage in a window that behaves like a phone: the pointer is a finger, and minimising puts the game away.
class DesktopHost {
public:
    /// Throws one line when there are no assets, no usable data folder or no display.
    DesktopHost(const std::string& title, const Options& options);

    stage::Stage& stage() { return stage_; }

    /// Activates the stage and drives it until the window is closed or the game ends. Returns the exit code.
    int run();

private:
    bool has_frames() const { return in_front_ && stage_.frame_rate() > 0; }
    double time_to_sleep() const;
    void handle_events();
    void handle(const WindowEvent& event);
    void advance();
    void set_in_front(bool in_front);
    void close();
    void deliver_completions();

    DiskAssets assets_{find_assets()};
    DataFolder folder_;
    DiskStores stores_{folder_};
    DiskFiles files_{folder_};
    CairoPainter painter_{assets_};
    BitmapFiles bitmap_files_;
    Window window_;
    DesktopDevice device_;
    Display display_;
    SystemClock clock_;
    SeededRandom random_{std::random_device()()};
    DesktopAudio audio_{assets_, clock_};
    DesktopBrowser browser_;
    DesktopShare share_;
    DesktopNotifications notifications_{clock_};
    NoPush push_;
    Web web_{display_.area()};
    platform::Platform platform_;
    stage::Stage stage_{platform_};

    bool in_front_ = false;
    /// On the clock's counter.
    double next_frame_ = 0;
};

}  // namespace host
