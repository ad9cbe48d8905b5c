// mewcrest-bench: how fast the game draws and plays, measured against a plain copy of one frame.
// `--quick` plays each benchmark only briefly, to show that all of them run. `--shots=DIR` leaves a shot of each
// scene's last frame there, and `--pixels=FILE` a fingerprint of the window after every frame drawn.

#include <string_view>
#include <vector>

#include "bench/frame_times.h"
#include "bench/games.h"

namespace bench {
void register_scenes();
void register_scene_changes();
void register_window();
}  // namespace bench

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int at = 0; at < argc; ++at) {
        const std::string_view arg = argv[at];
        if (arg == "--quick") {
            bench::set_quick();
        } else if (arg.starts_with("--shots=")) {
            bench::set_shots(arg.substr(std::string_view("--shots=").size()));
        } else if (arg.starts_with("--pixels=")) {
            bench::set_pixel_log(arg.substr(std::string_view("--pixels=").size()));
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
