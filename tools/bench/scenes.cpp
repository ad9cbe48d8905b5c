// Each scene drawn frame by frame at 1280×1920, as the window draws it: the rules' tick, then the repaint of what
// changed. Times are per frame, and also given in plain copies of a whole frame, timed in the same run.

#include <sys/resource.h>

#include <cstring>
#include <span>
#include <tuple>

#include "bench/frame_times.h"
#include "bench/games.h"
#include "game/panels/popup.h"
#include "host/memory.h"
#include "play/island_play.h"

namespace bench {
namespace {

constexpr double megabyte = 1 << 20;

void frame_copy(benchmark::State& state) {
    const std::size_t bytes = std::size_t{frame_width} * frame_height * sizeof(std::uint32_t);
    std::vector<std::byte> from(bytes, std::byte{0xE6});
    std::vector<std::byte> to(bytes);
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

/// Draws one frame an iteration, in the scene that the game is in.
template <typename Game>
void draw_frames(benchmark::State& state, Game& game, std::string_view scene) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        times.time(state, [&] { game->play(); });
        log_pixels(*game.operator->(), scene);
    }
    times.report(state);
    leave_shot(*game.operator->(), scene);
}

void title(benchmark::State& state) {
    Player player(big_screen());
    player.until_scene(mewcrest::scenes::title);
    draw_frames(state, player, "title");
}

void map(benchmark::State& state) {
    Player player(big_screen());
    player.pass_title();
    draw_frames(state, player, "map");
}

void plaza(benchmark::State& state) {
    BusyPlaza plaza;
    draw_frames(state, plaza, "plaza");
}

void island_fanning(benchmark::State& state) {
    Fanning fanning;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        // Once the cat is at its dish, the fanning is over: begin again, untimed.
        if (fanning.cat_eats()) fanning.arrive_fanning();
        times.time(state, [&] { fanning.frame(); });
        log_pixels(*fanning.operator->(), "island_fanning");
    }
    times.report(state);
    leave_shot(*fanning.operator->(), "island_fanning");
}

/// The rules alone, in the busy plaza: how many times faster than the 24 frames a second that a player sees.
void rules(benchmark::State& state) {
    BusyPlaza plaza;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) times.time(state, [&] { plaza->tick(); });
    state.counters["ticks_per_s"] = 1000 / times.mean();
    state.counters["real_time_x"] = 1000 / times.mean() / 24;
}

/// A function of its own, so that a profiler can be told to count it alone (callgrind's --toggle-collect).
[[gnu::noinline]] void tap_and_draw(drive::Driver& driver, stage::Point at) {
    driver.tap(at);
    driver.play();
}

/// Taps a button on a game that has drawn a second of frames but never this popup, and times that frame: the tap's
/// handling, the tick and the first drawing of the popup. The slowest of the second's frames after it is a counter.
template <typename Game>
void first_opening(benchmark::State& state, Game& game, std::string_view button, const auto& arrive) {
    const std::string shot = std::string(button.substr(0, button.find('_'))) + "_popup";
    FrameTimes slowest;
    double opening_ms = 0;
    double opening_cpu_ms = 0;
    for ([[maybe_unused]] auto _ : state) {
        arrive();
        for (int frame = 0; frame < PlazaVisit::second; ++frame) game->play();
        const auto at = game->at(button);
        if (!at) {
            state.SkipWithError(("nothing to tap at " + std::string(button)).c_str());
            return;
        }
        const Took opening = took([&] { tap_and_draw(*game.operator->(), *at); });
        log_pixels(*game.operator->(), shot);
        opening_ms += opening.wall_ms;
        opening_cpu_ms += opening.cpu_ms;
        state.SetIterationTime(opening.wall_ms / 1000);
        for (int frame = 0; frame < PlazaVisit::second; ++frame) {
            slowest.add(took([&] { game->play(); }));
            log_pixels(*game.operator->(), shot);
        }
        leave_shot(*game.operator->(), shot);
    }
    state.counters["opening_ms"] = opening_ms / static_cast<double>(state.iterations());
    state.counters["opening_frames"] = state.counters["opening_ms"] / frame_budget_ms;
    state.counters["opening_cpu_ms"] = opening_cpu_ms / static_cast<double>(state.iterations());
    state.counters["after_slowest_ms"] = slowest.percentile(1);
}

void toy_shop(benchmark::State& state) {
    BusyPlaza plaza;
    first_opening(state, plaza, "toy_btn", [&] { plaza.arrive_busy(); });
}

void notebook(benchmark::State& state) {
    BusyPlaza plaza;
    first_opening(state, plaza, "album_btn", [&] { plaza.arrive_busy(); });
}

void food_shop(benchmark::State& state) {
    Player player(big_screen());
    first_opening(state, player, "gohan_btn", [&] { visit_cat(player); });
}

/// Goes round plaza, map, island and map, drawing half a second in each, and reads the resident memory after each
/// change. Flat means that the last lap needs no more than the first.
void scene_changes(benchmark::State& state) {
    const auto settle = [](Player& player) {
        for (int frame = 0; frame < PlazaVisit::second / 2; ++frame) {
            player->play();
            log_pixels(*player.operator->(), "scene_changes");
        }
    };
    for ([[maybe_unused]] auto _ : state) {
        BusyPlaza player;
        settle(player);
        std::vector<double> resident;
        for (int change = 0; change < length().scene_changes; ++change) {
            switch (change % 4) {
                case 0: player.leave(); break;
                case 1: enter_area(player, 5); break;
                case 2:
                    hear_greeting(player);
                    leave_island(player);
                    break;
                case 3:
                    player.enter();
                    // The way out is shut while the greeting shows.
                    player.wait_out_greeting();
                    break;
            }
            settle(player);
            resident.push_back(static_cast<double>(host::resident_memory()) / megabyte);
        }
        const std::size_t lap = std::min<std::size_t>(4, resident.size());
        const auto first_lap = std::ranges::max(std::span(resident).first(lap));
        const auto last_lap = std::ranges::max(std::span(resident).last(lap));
        state.counters["changes"] = static_cast<double>(resident.size());
        state.counters["resident_peak_mb"] = std::ranges::max(resident);
        state.counters["first_lap_mb"] = first_lap;
        state.counters["last_lap_mb"] = last_lap;
        state.counters["growth_mb"] = last_lap - first_lap;
        // Where the growth comes: a cache that fills early, or a leak that goes on.
        for (const int quarter : {1, 2, 3}) {
            const std::size_t at = resident.size() * quarter / 4;
            state.counters["quarter_" + std::to_string(quarter) + "_mb"] = resident[at];
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_mb"] = static_cast<double>(usage.ru_maxrss) * 1024 / megabyte;
}

}  // namespace

void register_scenes() {
    const Length& run = length();
    // First, so that the peak of the process is that of these changes alone.
    benchmark::RegisterBenchmark("memory/scene_changes", scene_changes)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("yardstick/frame_copy", frame_copy)->Unit(benchmark::kMillisecond);
    using Benchmark = void (*)(benchmark::State&);
    const std::vector<std::tuple<const char*, Benchmark, int>> timed_by_hand{
        {"frame/title", title, run.frames},
        {"frame/map", map, run.frames},
        {"frame/plaza", plaza, run.frames},
        {"frame/island_fanning", island_fanning, run.frames},
        {"first_opening/toy_shop", toy_shop, run.openings},
        {"first_opening/notebook", notebook, run.openings},
        {"first_opening/food_shop", food_shop, run.openings},
        {"rules/plaza_tick", rules, run.ticks},
    };
    for (const auto& [name, function, iterations] : timed_by_hand) {
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(function == rules ? benchmark::kMicrosecond : benchmark::kMillisecond);
    }
}

}  // namespace bench
