// mewcrest-bench: how fast the game draws and plays, measured against a plain copy of one frame.
// `--quick` plays each benchmark only briefly, to show that all of them run.

#include <cstring>
#include <vector>

#include "bench/frame_times.h"
#include "bench/games.h"

namespace bench {
void register_scenes();
void register_window();
}  // namespace bench

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int at = 0; at < argc; ++at) {
        if (std::strcmp(argv[at], "--quick") == 0) {
            bench::set_quick();
        } else {
            args.push_back(argv[at]);
        }
    }
    int count = static_cast<int>(args.size());
    bench::register_scenes();
    bench::register_window();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
