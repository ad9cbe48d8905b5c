#pragma once

#include <filesystem>

#include "host/headless/headless_audio.h"
#include "host/headless/headless_device.h"
#include "host/headless/virtual_clock.h"
#include "host/paint/bitmap_files.h"
#include "host/paint/cairo_painter.h"
#include "host/seeded_random.h"
#include "host/storage/disk_assets.h"
#include "host/storage/disk_files.h"
#include "host/storage/disk_stores.h"
#include "host/web/web.h"
#include "stage/stage.h"

namespace host {

struct HeadlessOptions {
    std::filesystem::path data;
    std::filesystem::path assets = find_assets();
    /// The folder of what is worth keeping but may be lost, such as large bitmaps between starts; none by default.
    std::filesystem::path cache;
    std::uint64_t seed = 1;
    /// The wall clock at the start: a spring morning in 2026.
    double now = 1'775'000'000'000;
    platform::DeviceFacts facts;
};

/// A stage without a window: the real painter, stores and files, a virtual clock and seeded chance. Requests
/// and pages are real too, and take none of the virtual time unless they stall.
class HeadlessHost {
public:
    static constexpr double frame_length = 1000.0 / 24;

    /// A test can pass a `disk` that fails.
    explicit HeadlessHost(const HeadlessOptions& options,
                          std::unique_ptr<Disk> disk = std::make_unique<UnsyncedDisk>());

    /// Moves the clocks on by one frame and runs it.
    void tick();
    /// Moves the clocks on and fires the timers on the way, without frames.
    void wait(double milliseconds);

    /// The part of the stage that the screen shows.
    platform::Rect display() const { return stage::visible_area(device.facts().screen); }

    EventLog events;
    Completions completions;
    VirtualClock clock;
    SeededRandom random;
    DiskAssets assets;
    DataFolder folder;
    DiskStores stores{folder};
    DiskFiles files{folder};
    CairoPainter painter{assets};
    /// Made when the options name a cache folder.
    std::optional<BitmapFiles> bitmap_files;
    HeadlessAudio audio{assets, clock, events};
    HeadlessDevice device;
    Web web{display()};
    platform::Platform platform;
    stage::Stage stage{platform};

private:
    stage::Handle requests_ = web.requested.connect([this](const std::string& url) {
        events.add({"request", {{"url", url}}});
    });
};

}  // namespace host
