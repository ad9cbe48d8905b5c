/*
 * Sets up the scenes that the benchmarks play, and holds the settings they share. The setters
 * change state kept in this file, so they have to run before the games that should notice them.
 * big_screen() turns the cache setting into driver options, and both games start from it.
 * BusyPlaza then fills the lawn with cats, toys and finds, while Fanning visits one cat and taps
 * the fan as its frames pass.
 */
#include "bench/games.h"

#include <fstream>
#include <map>

#include "host/storage/temporary_folder.h"
#include "platform/hash.h"
#include "play/island_play.h"

namespace bench {
namespace {

using mewcrest::SaveRecord;
using stage::Point;

Length lengths;
BitmapCache cache_kind = BitmapCache::cold;
std::optional<host::TemporaryFolder> cache;
std::filesystem::path shots;
std::ofstream pixel_log;

/// Spread over the lawn, clear of the buttons.
const std::vector<Point> lawn_spots{{110, 340}, {330, 400}, {540, 600}, {200, 520},
                                    {450, 330}, {120, 650}, {380, 700}, {560, 420}};
constexpr int foxtail = 1;
constexpr int wool = 2;
constexpr int box = 4;

// Each cat is brought to the lawn spot at the same position in its list, so there must be at least
// as many spots as cats; now there are eight of each.
const std::vector<int> visitors{1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<PlazaVisit::Toy> toys_out{{foxtail, lawn_spots[0]}, {wool, lawn_spots[1]}, {box, lawn_spots[2]}};

/// Who left what on the six floor spots; kinds up to the dropped ones are dropped items, the rest gifts.
const std::vector<std::pair<int, int>> finds{{2, 1}, {1, 5}, {3, 3}, {7, 5}, {16, 2}, {21, 15}};

// Both lists are emptied first, so filling the same record again doesn't pile finds up on the six
// spots.
void put_finds(SaveRecord& record) {
    record.otosimonoArr = SaveRecord().otosimonoArr;
    record.omiyage_kioku = {};
    for (const auto& [owner, kind] : finds) {
        const auto type = kind <= mewcrest::dropped_kinds ? mewcrest::FindType::dropped : mewcrest::FindType::gift;
        record.omiyage_kioku.add(owner, kind, type);
    }
}

/// The fanned cat, and how often the fan is struck: five or six times a second.
constexpr int fanned_cat = 2;
constexpr int frames_per_stroke = 4;

}  // namespace

const Length& length() {
    return lengths;
}

void set_quick() {
    lengths = {
        .frames = 24, .ticks = 240, .openings = 1, .scene_changes = 8, .launches = 1, .laps = 1, .change_scale = 1};
}

void set_shots(std::filesystem::path folder) {
    shots = std::move(folder);
    std::filesystem::create_directories(shots);
}

// Does nothing until set_shots() has named a folder.
void leave_shot(drive::Driver& driver, std::string_view name) {
    if (!shots.empty()) driver.shot(shots / (std::string(name) + ".png"));
}

void set_pixel_log(const std::filesystem::path& file) {
    pixel_log.open(file);
}

// Boils the whole window down to one hash per line, so the pictures of two runs can be compared as
// text. Does nothing until a log is open.
void log_pixels(const drive::Driver& driver, std::string_view name) {
    if (!pixel_log.is_open()) return;
    platform::Hash hash;
    for (const std::uint32_t pixel : driver.window().pixels) hash.add(pixel);
    pixel_log << name << ' ' << std::hex << hash.value() << std::dec << '\n';
}

void set_bitmap_cache(std::string_view kind) {
    const std::map<std::string_view, BitmapCache> kinds{
        {"none", BitmapCache::none}, {"cold", BitmapCache::cold}, {"warm", BitmapCache::warm}};
    const auto known = kinds.find(kind);
    if (known == kinds.end()) throw std::invalid_argument("--bitmap-cache is none, cold or warm");
    cache_kind = known->second;
}

BitmapCache bitmap_cache() {
    return cache_kind;
}

// The folder is made at the first call that needs one, and later calls return the same one, so
// games started in one run share it. Cold and warm aren't told apart here; without a cache the
// path is empty.
const std::filesystem::path& cache_folder() {
    static const std::filesystem::path none;
    if (cache_kind == BitmapCache::none) return none;
    if (!cache) cache.emplace();
    return cache->path();
}

// 640 by 960 at scale 2 gives the 1280 by 1920 pixels that frame_copy_ms() copies.
drive::Options big_screen() {
    drive::Options options;
    options.host.cache = cache_folder();
    options.host.facts.screen = {640, 960};
    options.scale = 2;
    return options;
}

BusyPlaza::BusyPlaza() : PlazaVisit(big_screen()) {
    arrive_busy();
}

// Writes the same busy visit into a record without starting a game, for callers that bring their
// own.
void set_busy_plaza(SaveRecord& record, double now) {
    PlazaVisit::set_visit(record, now, visitors, toys_out);
    put_finds(record);
}

void BusyPlaza::arrive_busy() {
    arrive(visitors, toys_out, put_finds);
    wait_out_greeting();
    // The cats are brought only once the greeting is over.
    for (std::size_t at = 0; at < visitors.size(); ++at) bring(visitors[at], lawn_spots[at]);
}

Fanning::Fanning() : Player(big_screen()) {
    arrive_fanning();
}

void visit_cat(Player& player) {
    // Read before the restart, which ends the game that holds the tables.
    const int area = player.pro().tables.nekoMaster[fanned_cat].nawabari[1];
    arrive(player, area, fanned_cat, [](SaveRecord& record) { meet(record, fanned_cat); });
    hear_greeting(player);
}

void Fanning::arrive_fanning() {
    // Read first for the same reason as in visit_cat(), which restarts the game.
    const int liked = pro().tables.nekoMaster[fanned_cat].gohan[1];
    visit_cat(*this);
    set_out_food(*this, liked);
    // Starting the count at zero makes the first frame after every arrival a stroke.
    frame_ = 0;
}

void Fanning::frame() {
    // Strokes fall on frames 0, 4, 8 and so on. When the fan isn't on the display the stroke is
    // skipped, but the frame is still played and counted.
    if (frame_++ % frames_per_stroke == 0) {
        if (const auto fan = (*this)->at("aogu")) (*this)->tap(*fan);
    }
    (*this)->play();
}

}  // namespace bench
