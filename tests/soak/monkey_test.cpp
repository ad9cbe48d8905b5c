/*
 * Plays one monkey for each seed and turns an exception from `play` into a test failure with the
 * trail and a picture, so one bad seed does not stop those after it. The seeds share one `reach`,
 * which is printed at the end.
 */
#include "soak/monkey.h"

#include <chrono>
#include <iostream>

#include "soak/run_length.h"

namespace {

TEST(Monkey, CannotBreakTheGame) {
    const auto began = std::chrono::steady_clock::now();
    Reach reach;
    for (const int seed : seeds(6)) {
        Monkey monkey(seed, reach);
        // A crash leaves no other trace of its seed.
        std::cout << "seed " << seed << ": " << monkey.setting() << std::endl;
        try {
            monkey.play(from_environment("SOAK_ACTIONS", 1000));
        } catch (const std::exception& error) {
            const std::string picture = testing::TempDir() + "monkey-" + std::to_string(seed) + ".png";
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\nSee " << picture << ", after:\n"
                          << monkey.trail();
            monkey.player()->shot(picture);
        }
    }

    for (const auto& [what, count] : reach) std::cout << what << ": " << count << '\n';
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
    // The time is in seconds, so a tally of 6000 after 120 seconds prints 50.
    std::cout << "actions a second: " << std::lround(reach["actions"] / taken.count()) << std::endl;
}

}  // namespace
