// The player's changes of scene at 1280×1920, every frame drawn as the window draws it, from the tap that asks for a
// change until the next scene has started and its curtain is gone. On the way lies the frame that players feel: the
// curtain has closed, the next scene is made, and the window lets go of the old scene's bitmaps and paints the hidden
// frame whole.

#include <algorithm>
#include <map>
#include <thread>

#include "bench/frame_times.h"
#include "bench/games.h"
#include "play/island_play.h"
#include "system/counts.h"

namespace bench {
namespace {

/// The island area visited, as in `memory/scene_changes`: nobody's territory that causes trouble on the way out.
constexpr int area = 5;

/// A moment by both clocks: the wall's and the processor's, all threads counted.
struct Moment {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = cpu_ms();
};

/// One change of scene: the time of each of its frames, and of the whole, the tap's handling included.
struct Change {
    std::vector<double> frame_ms;
    Took whole;
};

/// Draws every frame that the player waits through, and keeps those of the latest change of scene. A change begins
/// with the tap that asks for it, which ends the started scene at once, and is over after the frame that leaves the
/// next scene started and the curtain gone. Of the time between frames, only what the player does counts (its look
/// for the button and the tap), not the fingerprint of the pixels nor the look for the curtain. During a change the
/// frames come 24 a second at most, as in the window, whose painting threads work on between frames: the processor
/// time of the whole change counts theirs, from the tap to the end.
class ChangeWatch {
public:
    explicit ChangeWatch(Player& player) : player_(player) {
        player_.on_frame = [this] { frame(); };
    }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;
    ~ChangeWatch() { player_.on_frame = {}; }

    /// The frames from now on are logged under `name`.
    void label(std::string name) { label_ = std::move(name); }
    /// After a restart, since making the game is no part of its first change.
    void restarted() {
        changing_ = false;
        idle_ = {};
    }
    /// Draws frames until the change under way is over, and hands it over.
    Change take() {
        player_.until([this] { return !changing_; }, "the end of the change of scene");
        if (change_.frame_ms.empty()) throw std::runtime_error("no change of scene came before " + label_);
        return std::exchange(change_, {});
    }

private:
    void frame() {
        drive::Driver& driver = *player_.operator->();
        if (!changing_ && driver.scene().empty()) {
            changing_ = true;
            change_ = {.whole = {ms_since(idle_.wall), 0}};
            change_started_cpu_ = idle_.cpu;
        } else if (changing_) {
            std::this_thread::sleep_until(frame_started_ + frame_period);
        }
        frame_started_ = std::chrono::steady_clock::now();
        const Took drawn = took([&] { driver.play(); });
        log_pixels(driver, label_);
        if (changing_) {
            change_.frame_ms.push_back(drawn.wall_ms);
            change_.whole.wall_ms += drawn.wall_ms;
            changing_ = driver.scene().empty() || player_.sees("Loading");
            if (!changing_) change_.whole.cpu_ms = cpu_ms() - change_started_cpu_;
        }
        idle_ = {};
    }

    Player& player_;
    std::string label_;
    bool changing_ = false;
    Change change_;
    double change_started_cpu_ = 0;
    std::chrono::steady_clock::time_point frame_started_;
    static constexpr std::chrono::microseconds frame_period{1'000'000 / 24};
    /// The end of the last frame's bookkeeping.
    Moment idle_;
};

/// A change of the player's loop: what the player does, from where the change before it left off.
struct Leg {
    const char* name;
    void (*go)(PlazaVisit&);
};

/// Round the loop once: plaza, map, island area, map.
const std::vector<Leg> loop{
    {"map_to_plaza", [](PlazaVisit& player) { player.enter(); }},
    {"plaza_to_map",
     [](PlazaVisit& player) {
         // The way out is shut while the greeting shows.
         player.wait_out_greeting();
         player.leave();
     }},
    {"map_to_island", [](PlazaVisit& player) { enter_area(player, area); }},
    {"island_to_map",
     [](PlazaVisit& player) {
         hear_greeting(player);
         leave_island(player);
     }},
};

/// Each row's changes, one a lap.
using Laps = std::map<std::string, std::vector<Change>>;

/// The row names in the order the changes come.
std::vector<std::string> row_names() {
    std::vector<std::string> names{"title_to_map"};
    for (const char* round : {"first", "again"}) {
        for (const Leg& leg : loop) names.push_back(std::string(leg.name) + "/" + round);
    }
    return names;
}

/// Each lap is a new game past the tutorial, every cat befriended and eight of them in the plaza: the title, then
/// the loop twice, first to scenes not yet shown, then again.
Laps play_laps() {
    Laps laps;
    drive::Options options = big_screen();
    options.scale = length().change_scale;
    PlazaVisit player(options);
    ChangeWatch watch(player);
    const auto keep = [&](const std::string& row) {
        laps[row].push_back(watch.take());
        std::string shot = "scene_change/" + row;
        std::ranges::replace(shot, '/', '_');
        leave_shot(*player.operator->(), shot);
    };
    for (int lap = 0; lap < length().laps; ++lap) {
        const double now = player.main().now();
        player.restart_with([&](mewcrest::SaveRecord& record) {
            set_busy_plaza(record, now);
            for (int cat = 1; cat <= mewcrest::cat_count; ++cat) befriend(record, cat);
        });
        watch.restarted();
        watch.label("scene_change/title_to_map");
        player.pass_title();
        keep("title_to_map");
        for (const char* round : {"first", "again"}) {
            for (const Leg& leg : loop) {
                const std::string row = std::string(leg.name) + "/" + round;
                watch.label("scene_change/" + row);
                leg.go(player);
                keep(row);
            }
        }
    }
    return laps;
}

/// The laps are played once, for all the rows, when the first of them runs.
const Laps& laps() {
    static const Laps played = play_laps();
    return played;
}

/// Over the laps: the worst of the worst frames, where it came and what it cost, and the mean of the rest.
void scene_change(benchmark::State& state, const std::string& row) {
    const std::vector<Change>& changes = laps().at(row);
    std::size_t lap = 0;
    for ([[maybe_unused]] auto _ : state) state.SetIterationTime(changes[lap++ % changes.size()].whole.wall_ms / 1000);

    double worst_ms = 0;
    std::size_t worst_at = 0;
    Took whole;
    double frames = 0;
    for (const Change& change : changes) {
        const auto worst = std::ranges::max_element(change.frame_ms);
        if (*worst > worst_ms) {
            worst_ms = *worst;
            worst_at = static_cast<std::size_t>(worst - change.frame_ms.begin()) + 1;
        }
        whole.wall_ms += change.whole.wall_ms;
        whole.cpu_ms += change.whole.cpu_ms;
        frames += static_cast<double>(change.frame_ms.size());
    }
    const auto count = static_cast<double>(changes.size());
    const double copy = frame_copy_ms();
    state.counters["worst_ms"] = worst_ms;
    state.counters["worst_frames"] = worst_ms / frame_budget_ms;
    state.counters["worst_copies"] = worst_ms / copy;
    state.counters["worst_at"] = static_cast<double>(worst_at);
    state.counters["copy_ms"] = copy;
    state.counters["frames_to_stand"] = frames / count;
    state.counters["cpu_ms"] = whole.cpu_ms / count;
    state.counters["wall_ms"] = whole.wall_ms / count;
}

}  // namespace

void register_scene_changes() {
    for (const std::string& row : row_names()) {
        benchmark::RegisterBenchmark(("scene_change/" + row).c_str(), scene_change, row)
            ->Iterations(length().laps)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
