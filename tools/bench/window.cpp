// The real game in a real window on a virtual desktop: the time from the launch to the first frame on the screen.

#include <filesystem>

#include "bench/frame_times.h"
#include "bench/games.h"
#include "desktop/virtual_desktop.h"

namespace bench {
namespace {

/// A pixel in the middle of the window, which is black until the game has drawn.
constexpr int middle_x = 320;
constexpr int middle_y = 480;

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (std::filesystem::exists(std::filesystem::path(folder) / program)) return true;
    }
    return false;
}

void first_frame(benchmark::State& state) {
    for (const char* tool : {"Xvfb", "openbox", "wmctrl", "dbus-daemon"}) {
        if (!on_path(tool)) {
            state.SkipWithError((std::string("no ") + tool + " for a virtual desktop").c_str());
            return;
        }
    }
    const VirtualDesktop desktop;
    FrameTimes launches;
    for ([[maybe_unused]] auto _ : state) {
        const ScratchFolder data;
        std::string window;
        const auto start = std::chrono::steady_clock::now();
        // The window always keeps its bitmaps: with `--bitmap-cache=none`, in a new folder at each launch.
        const std::filesystem::path cache = cache_folder().empty() ? data.path() / "cache" : cache_folder();
        Process game({GAME, "--data", data.path(), "--cache", cache});
        window = VirtualDesktop::find_window();
        const bool drawn = eventually([&] { return VirtualDesktop::pixel(window, middle_x, middle_y) != 0; });
        const double ms = ms_since(start);
        VirtualDesktop::run({"wmctrl", "-ic", window});
        if (!drawn || game.exit_code() != 0) {
            state.SkipWithError(("the game did not draw or close: " + game.errors()).c_str());
            return;
        }
        state.SetIterationTime(ms / 1000);
        launches.add({.wall_ms = ms});
    }
    state.counters["median_ms"] = launches.percentile(0.5);
    state.counters["slowest_ms"] = launches.percentile(1);
}

}  // namespace

void register_window() {
    benchmark::RegisterBenchmark("window/first_frame", first_frame)
        ->Iterations(length().launches)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
