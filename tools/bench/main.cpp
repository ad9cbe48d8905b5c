// mewcrest-bench: how fast the game draws and plays, measured against a plain copy of one frame.
// `--quick` plays each benchmark only briefly, to show that all of them run. `--shots=DIR` leaves a shot of each
// scene's last frame there, and `--pixels=FILE` a fingerprint of the window after every frame drawn.
// `--bitmap-cache=none|cold|warm` says where the games keep their large bitmaps (cold by default; see games.h).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "bench/frame_times.h"
#include "bench/games.h"

namespace bench {
void register_scenes();
void register_scene_changes();
void register_window();

namespace {

/// Shows nothing: the first pass of a warm run only fills the store.
class Silent : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& /*runs*/) override {}
};

/// Fills the store with a pass of the same benchmarks, untimed and unreported, in a process of its own, so that the
/// timed pass starts afresh but for the files: its laps and the peak of its memory are its own.
bool fill_store() {
    cache_folder();  // Made here, so that it outlasts the pass.
    std::cout.flush();
    const pid_t pass = fork();
    if (pass == 0) {
        Silent silent;
        benchmark::RunSpecifiedBenchmarks(&silent);
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    return pass > 0 && waitpid(pass, &status, 0) == pass && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::string_view shots;
    std::string_view pixels;
    for (int at = 0; at < argc; ++at) {
        const std::string_view arg = argv[at];
        if (arg == "--quick") {
            bench::set_quick();
        } else if (arg.starts_with("--shots=")) {
            shots = arg.substr(std::string_view("--shots=").size());
        } else if (arg.starts_with("--pixels=")) {
            pixels = arg.substr(std::string_view("--pixels=").size());
        } else if (arg.starts_with("--bitmap-cache=")) {
            try {
                bench::set_bitmap_cache(arg.substr(std::string_view("--bitmap-cache=").size()));
            } catch (const std::invalid_argument& error) {
                std::cerr << error.what() << '\n';
                return 1;
            }
        } else {
            args.push_back(argv[at]);
        }
    }
    int count = static_cast<int>(args.size());
    bench::register_scenes();
    bench::register_scene_changes();
    bench::register_window();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    if (bench::bitmap_cache() == bench::BitmapCache::warm && !bench::fill_store()) {
        std::cerr << "the first pass, which fills the store, failed\n";
        return 1;
    }
    if (!shots.empty()) bench::set_shots(shots);
    if (!pixels.empty()) bench::set_pixel_log(pixels);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
