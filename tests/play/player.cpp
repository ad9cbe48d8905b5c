/*
 * Plays the game through a driver that is thrown away and built anew at each restart, while the
 * data folder, the options and the clock's time carry over. Waiting goes through `until`, which
 * moves the game frame by frame and throws when its frames run out. Taps and scene changes build
 * on that, and paths are looked up afresh each time because nodes come and go. The free functions
 * at the end edit a record in memory, for use with `restart_with`.
 */
#include "play/player.h"

#include <nlohmann/json.hpp>

#include "game/panels/popup.h"
#include "stage/text_field.h"
#include "system/save_json.h"

namespace {

constexpr const char* record_file = "mewcrest.json";

// Climbs from the node to the root. Nodes that aren't popups pass, so a button in a popup within
// another needs both to stand.
bool popups_stand(const stage::Node& node) {
    const auto* popup = dynamic_cast<const mewcrest::Popup*>(&node);
    return (popup == nullptr || popup->standing()) && (node.parent() == nullptr || popups_stand(*node.parent()));
}

}  // namespace

// The folder is a member declared ahead of the options, so its path exists by now; it replaces
// whatever path the caller gave.
Player::Player(drive::Options options, DiskMaker make_disk)
    : options_(std::move(options)), make_disk_(std::move(make_disk)) {
    options_.host.data = data.path();
    start(0);
}

void Player::kill_and_restart(double away) {
    kill();
    start(away);
}

void Player::close_and_restart(double away) {
    driver_->deactivate();
    driver_->exit();
    kill_and_restart(away);
}

// The game ends before its record is read, so nothing it writes can replace the change. Fields
// that `change` leaves alone keep their stored values.
void Player::restart_with(const std::function<void(mewcrest::SaveRecord&)>& change) {
    kill();
    mewcrest::SaveRecord record = stored();
    change(record);
    data.write(record_file, mewcrest::write_record(record).dump());
    start(0);
}

mewcrest::SaveRecord Player::stored() const {
    return mewcrest::read_record(nlohmann::json::parse(data.read(record_file)));
}

void Player::pass_title() {
    until_scene(mewcrest::scenes::title);
    main().adManager._stop_jishaZengamen();
    for (const std::string notice : {"otosimonoPop", "pushPop"}) {
        // Either notice may be absent. The second is looked for only after the first has gone.
        if (!sees(notice)) continue;
        tap(notice + ".back_btn");
        until_gone(notice);
    }
    tap("start_btn");
    until([this] { return !sees("Loading"); }, "the scene behind the title");
}

// With `frames` at 2, `done` is asked up to three times and two frames pass before the throw. At 0
// it is asked once.
void Player::until(const std::function<bool()>& done, std::string_view what, int frames) {
    while (!done()) {
        if (frames-- == 0) throw std::runtime_error("waited in vain for " + std::string(what));
        if (on_frame) {
            on_frame();
        } else {
            driver_->tick();
        }
    }
}

void Player::until_scene(std::string_view scene) {
    until([&] { return driver_->scene() == scene && !sees("Loading"); }, scene);
}

void Player::until_seen(std::string_view path, int frames) {
    until([&] { return sees(path); }, path, frames);
}

void Player::until_gone(std::string_view path, int frames) {
    until([&] { return !sees(path); }, "the end of " + std::string(path), frames);
}

void Player::tap(std::string_view path) {
    std::optional<stage::Point> point;
    // Sets `point` as a side effect. `any_of` stops at the first node that is ready, so the point
    // belongs to that node and is from the current frame.
    const auto ready = [&](stage::Node* node) { return popups_stand(*node) && (point = driver_->at(*node)); };
    until([&] { return std::ranges::any_of(driver_->find(path), ready); }, "a chance to tap " + std::string(path));
    driver_->tap(*point);
}

void Player::drag(stage::Point from, stage::Point to) {
    constexpr double stride = 12;
    // Keeps each step under 12 units: 150 units make 13 steps of about 11.5. The added one also
    // gives a drag of no length a single step, so the division below is never by zero.
    const int steps = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / stride) + 1;
    driver_->press(from);
    for (int step = 1; step <= steps; ++step) {
        driver_->tick();
        const double share = static_cast<double>(step) / steps;
        driver_->move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    driver_->release(to);
}

// Gives up quietly after as many drags as the shop has items; a `tap` that follows is what throws
// if the item is still out of reach.
void Player::scroll_to(std::string_view path) {
    for (int drags = 0; drags < mewcrest::shop_items && !driver_->at(path); ++drags) {
        drag({250, 600}, {250, 450});
        driver_->tick(24);
    }
}

std::string Player::text(std::string_view path) {
    return get<stage::TextField>(path).text();
}

std::vector<std::string> Player::overflowing_texts() {
    std::vector<std::string> texts;
    for (stage::Node* node : driver_->texts()) {
        const auto& field = dynamic_cast<stage::TextField&>(*node);
        if (field.overflows()) texts.push_back(field.text());
    }
    return texts;
}

std::vector<host::Event> Player::events(std::string_view kind) {
    std::vector<host::Event> all = driver_->host.events.take();
    std::erase_if(all, [kind](const host::Event& event) { return event.kind != kind; });
    return all;
}

std::vector<std::string> Player::sounds() {
    std::vector<std::string> symbols;
    for (const host::Event& event : events("sound")) symbols.push_back(event.text("symbol"));
    return symbols;
}

// The reference doesn't keep the node alive, so it shouldn't be held over frames in which the node
// may be removed.
stage::Node& Player::topmost(std::string_view path) {
    const drive::Nodes found = driver_->find(path);
    if (found.empty()) throw std::runtime_error("nothing visible is " + std::string(path));
    return *found.front();
}

void Player::kill() {
    // The clock goes with the driver, so its time must be saved first.
    options_.host.now = driver_->host.clock.now();
    driver_.reset();
}

// Time goes on from the last `kill`, plus `away`. The seed rises only after the driver is built,
// so a caller's seed of 5 serves the first start and 1005 the second.
void Player::start(double away) {
    options_.host.now += away;
    driver_.emplace(options_, make_disk_());
    // Each start draws its own chances.
    options_.host.seed += 1000;
}

void finish_tutorial(mewcrest::SaveRecord& record) {
    record.pushFlg = record.titleSusunda = true;
    record.tutSave1 = record.tutSave2 = record.tutSave3 = record.tutSave4 = true;
    record.tutHalf = record.tutEnd = true;
    befriend(record, 1);
}

void meet(mewcrest::SaveRecord& record, int cat) {
    // Loaded at the first call and shared by later ones.
    static const mewcrest::Tables tables(host::DiskAssets{host::find_assets()});
    record.neko[cat].deai = true;
    record.neko[cat].name = tables.nekoMaster[cat].name;
    // Also lowers a cat that was already befriended to its starting value.
    record.neko[cat].natsuki = record.neko[cat].farstnatuki;
}

void befriend(mewcrest::SaveRecord& record, int cat) {
    meet(record, cat);
    mewcrest::CatRecord& entry = record.neko[cat];
    // Counts the cat only if it wasn't befriended before, so a second call leaves the total as it
    // is.
    record.natukineko += std::exchange(entry.hazimete, true) ? 0 : 1;
    // Must follow `meet`, which resets this value.
    entry.natsuki = entry.natukilimit;
    entry.zikan = "2026/4/1 ";
}
