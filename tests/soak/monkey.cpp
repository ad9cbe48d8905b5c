/*
 * Plays the game at random, with every choice drawn from one seeded source, and throws at the
 * first fault. The constructor picks a device, a service and a new or late game. Then play()
 * repeats one cycle: act() performs a weighted random action and lets frames pass, a burnt fuse
 * leads to a restart, take_stock() counts what is new, and anything written to the standard error
 * ends the run. Restarts check the files on disk and, where nothing may be lost, the player's
 * belongings too. The trail holds the latest actions for whoever has to explain a failure.
 */
#include "soak/monkey.h"

#include <iostream>
#include <numeric>
#include <sstream>

#include "game/panels/popup.h"
#include "game/photo/get_photo.h"
#include "lib/world_time.h"
#include "play/online.h"

using namespace mewcrest;

namespace {

// Counted in frames, unlike second_ms, which is in milliseconds.
constexpr int second = 24;

/// Left to pure chance, a monkey would never fan a cat to its dish or get off the keyboard.
constexpr Liking likings[] = {
    {"aogu", 150},      {"gohan_btn", 12},  {"koukan_pop.yes_btn", 4},  {"hudder.back_btn", 0.5},
    {"camera_waku", 5}, {"toy_btn", 3},     {"syukaizyo_btn", 2},       {"decide_btn", 15},
    {"ok_btn", 3},      {"syasin_miru", 3}, {"simain_pop.next_btn", 4}, {"start_btn", 3},
};

/// Drops every change once the fuse has burnt down, as if the game had been killed between two of its writes.
class FusedDisk : public host::UnsyncedDisk {
public:
    // The fuse belongs to the monkey and is held by reference, so it can be lit or put out while
    // the disk is in use.
    explicit FusedDisk(std::optional<int>& fuse) : fuse_(fuse) {}

    // Only renaming and removing burn the fuse down; whatever else the disk does passes through
    // unchanged.
    void rename(const Path& from, const Path& to) override {
        if (alive()) UnsyncedDisk::rename(from, to);
    }
    void remove(const Path& path) override {
        if (alive()) UnsyncedDisk::remove(path);
    }

private:
    // Without a fuse everything passes. A fuse of 2 lets two changes through, at 1 and 0, and
    // drops the third at -1. It then stays negative, which is how the monkey recognises that the
    // game counts as killed.
    bool alive() { return !fuse_ || --*fuse_ >= 0; }

    std::optional<int>& fuse_;
};

/// Collects what the game writes to the standard error, which it does only for trouble that it has caught.
class Complaints {
public:
    Complaints() = default;
    Complaints(const Complaints&) = delete;
    Complaints& operator=(const Complaints&) = delete;
    // Gives the stream its old buffer back before text_ is destroyed, so std::cerr never points to
    // a dead buffer.
    ~Complaints() { std::cerr.rdbuf(terminal_); }

    // Returns everything collected so far as a single fault. Nothing is cleared, so a complaint
    // shows up in each later call too.
    Faults faults() const { return text_.view().empty() ? Faults{} : Faults{text_.str()}; }

private:
    std::ostringstream text_;
    // rdbuf() installs the new buffer and returns the old one. This member has to stay below
    // text_, whose buffer it needs when it is initialised.
    std::streambuf* terminal_ = std::cerr.rdbuf(text_.rdbuf());
};

// Throws instead of using an EXPECT macro, so that the run stops at once and the trail still ends
// with the action at fault.
void expect_none(const Faults& faults) {
    if (!faults.empty()) throw std::runtime_error(testing::PrintToString(faults));
}

std::string spelled(stage::Point point) {
    return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

}  // namespace

// choose_device() runs while the members are being initialised, and already uses luck_, setting_,
// faulty_ and service_. All of these must therefore be declared before player_.
Monkey::Monkey(int seed, Reach& reach)
    : luck_(seed), reach_(reach), player_(choose_device(seed), [this] { return std::make_unique<FusedDisk>(fuse_); }) {
    const bool late = seed % 2 == 0;
    if (late) skip_to_late_game();
    setting_ += late ? ", late game" : ", new game";
}

drive::Options Monkey::choose_device(int seed) {
    constexpr std::array<platform::Size, 4> screens{{{640, 960}, {640, 1136}, {640, 1422}, {720, 960}}};
    constexpr std::array makers{"Linux", "iOS", "Android"};
    drive::Options options{.host = {.seed = static_cast<std::uint64_t>(seed)}, .scale = 0.5};
    platform::DeviceFacts& facts = options.host.facts;
    // These draws come from the same source as all later choices, so an added or dropped draw
    // changes the whole run of a given seed.
    facts.screen = screens.at(luck_.between(0, screens.size() - 1));
    facts.maker = makers.at(luck_.between(0, makers.size() - 1));
    setting_ = facts.maker + " " + std::to_string(facts.screen.width) + "x" + std::to_string(facts.screen.height);

    // Taken in turn, seeds 1 to 6 see each kind of game with each kind of service.
    switch (seed / 2 % 3) {
        // Seeds 1 and 6 come here, 2 and 3 get the working service, 4 and 5 the failing one; the
        // even ones start late in the game. Returning here leaves service_ empty and faulty_
        // false, which upset_service() relies on.
        case 0: setting_ += ", no service"; return options;
        case 1: setting_ += ", a working service"; break;
        default: setting_ += ", a failing service"; faulty_ = true;
    }
    service_.emplace();
    return online(*service_, options);
}

/// Most cats are friends and the others nearly so, the plaza is lively, and the first cat's album is almost full.
void Monkey::skip_to_late_game() {
    player_.restart_with([this](SaveRecord& record) {
        finish_tutorial(record);
        // One game in eight starts just below the limit, so that the next income can run into it.
        record.okane = luck_.one_in(8) ? max_money - 100 : luck_.between(0, 30'000);
        record.esaNum = 100;
        record.nyuka[toy_row][1] = 1;
        for (int no = 2; no <= cat_count; ++no) {
            CatRecord& cat = record.neko[no];
            // Two thirds of the cats become friends, and two thirds of those are on the plaza. Of
            // the others three quarters have been met, which leaves about one cat in twelve
            // unknown.
            if (!luck_.one_in(3)) {
                befriend(record, no);
                record.nyuka[toy_row][cat.omotya[1].no] = 1;
                if (!luck_.one_in(3)) record.deruArr.add({.no = no});
            } else if (!luck_.one_in(4)) {
                meet(record, no);
                // Leaves the cat 1 to 12 points short of its limit, so that befriending it is
                // within reach of a run.
                cat.natsuki = cat.natukilimit - luck_.between(1, 12);
            }
        }
        for (int toy = 1; toy <= toy_count; ++toy) {
            // A toy that is not in stock is never owned, and only an owned toy can be placed
            // further down.
            if (record.nyuka[toy_row][toy] == 0 || luck_.one_in(3)) continue;
            record.mono[toy_row][toy] = 1;
            const stage::Point at = luck_.inside({100, 300, 440, 450});
            if (luck_.one_in(3)) record.setti_omotya.add({.no = toy, .x = at.x, .y = at.y});
        }
    });
    const platform::Image shot = player_->host.painter.render({}, {0, 0, 8, 8}, 1);
    // The loop stops one short of max_photos, so there is room for one more photo before the album
    // is full. One tiny picture serves for all of them.
    for (int photo = 1; photo < max_photos; ++photo) GetPhoto().toru_camera(1, shot);
}

void Monkey::play(int actions) {
    const Complaints complaints;
    // This first call only sets the baseline, so what the game starts with is not counted as
    // reached.
    take_stock();
    for (; actions > 0; --actions) {
        act();
        // An unlit fuse reads as 0 here, so only a burnt one is negative. The restart has to come
        // before the stock is taken, since the running game holds changes that never got to the
        // disk.
        if (fuse_.value_or(0) < 0) restart(0);
        take_stock();
        expect_none(complaints.faults());
    }
    expect_way_out();
    close();
    expect_none(complaints.faults());
}

std::string Monkey::trail() const {
    return std::accumulate(trail_.begin(), trail_.end(), std::string());
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*action)();
        double with_finger_up;
        double with_finger_down;
    };
    // The weights need no particular sum. With the finger up they add up to 969.1, so a button is
    // tapped about 80 times in 100. A weight of 0 rules an action out: move_finger() and
    // lift_finger() need a finger that is down, while press(), drag() and the taps need it up.
    static constexpr Habit habits[] = {
        {&Monkey::tap_button, 780, 0}, {&Monkey::tap_anywhere, 60, 0},    {&Monkey::press, 40, 0},
        {&Monkey::drag, 40, 0},        {&Monkey::move_finger, 0, 300},    {&Monkey::lift_finger, 0, 500},
        {&Monkey::linger, 30, 100},    {&Monkey::oversleep, 2, 2},        {&Monkey::draw, 2, 2},
        {&Monkey::suspend, 8, 30},     {&Monkey::kill, 0.7, 1},           {&Monkey::light_fuse, 0.7, 0},
        {&Monkey::close, 1.2, 2},      {&Monkey::expect_way_out, 1.5, 0}, {&Monkey::upset_service, 3, 1},
    };
    std::vector<double> weights;
    for (const Habit& habit : habits) weights.push_back(finger_ ? habit.with_finger_down : habit.with_finger_up);
    ++reach_["actions"];
    (this->*habits[luck_.weighted(weights)].action)();

    // Often the next action comes within the same frame or the next, and otherwise at a human pace.
    const int frames = luck_.one_in(3) ? luck_.between(0, 1) : luck_.between(2, 14);
    // Appends to the note that the action has just made, so every action has to call note().
    trail_.back() += ", " + std::to_string(frames) + " frames\n";
    player_->tick(frames);
}

void Monkey::tap_button() {
    const std::optional<Target> target = draw_button(player_, luck_, likings);
    note(target ? "tap " + target->path : "find no button");
    if (target) player_->tap(target->at);
}

void Monkey::tap_anywhere() {
    const stage::Point point = luck_.inside(player_->host.display());
    note("tap " + spelled(point));
    player_->tap(point);
}

void Monkey::press() {
    const std::optional<Target> target = draw_button(player_, luck_, {});
    // Without likings all buttons are equally probable. If none can be reached, the finger goes
    // down anywhere on the display.
    finger_ = target ? target->at : luck_.inside(player_->host.display());
    note("press " + (target ? target->path : spelled(*finger_)));
    player_->press(*finger_);
}

void Monkey::move_finger() {
    const double reach = luck_.one_in(4) ? 600 : 30;
    // The new point lies in a square around the old one, 30 units each way or sometimes 600, and
    // may well be off the display.
    finger_ = luck_.inside({finger_->x - reach, finger_->y - reach, 2 * reach, 2 * reach});
    note("move to " + spelled(*finger_));
    player_->move(*finger_);
}

void Monkey::lift_finger() {
    note("release");
    // Empties finger_ in the same step, so that the next action is drawn with the weights for a
    // raised finger.
    player_->release(*std::exchange(finger_, std::nullopt));
}

void Monkey::drag() {
    const std::optional<Target> target = draw_button(player_, luck_, {});
    const stage::Point from = target ? target->at : luck_.inside(player_->host.display());
    // The target lies up to 150 units to either side, 250 above or 200 below.
    const stage::Point to = luck_.inside({from.x - 150, from.y - 250, 300, 450});
    note("drag from " + spelled(from) + " to " + spelled(to));
    player_.drag(from, to);
}

void Monkey::linger() {
    // Now and then for long enough to bore a cat, or to bring on the idle ad.
    const int frames = luck_.between(1, luck_.one_in(15) ? 80 * second : 4 * second);
    note("linger for " + std::to_string(frames) + " frames");
    player_->tick(frames);
}

void Monkey::oversleep() {
    // The clock moves on without a frame, so the game meets the whole gap at once in the next one.
    const double time = some_time();
    note("let " + std::to_string(std::lround(time)) + " ms pass without a frame");
    player_->wait(time);
}

void Monkey::draw() {
    note("draw");
    for (int frame = 0; frame < 2; ++frame) player_->play();
    ++reach_["drawings"];
}

void Monkey::suspend() {
    const double time = some_time();
    note("suspend for " + std::to_string(std::lround(time)) + " ms");
    // A system may say either thing twice.
    for (int times = luck_.between(1, 2); times > 0; --times) player_->deactivate();
    player_->wait(time);
    for (int times = luck_.between(1, 2); times > 0; --times) player_->activate();
    ++reach_["suspends"];
}

void Monkey::kill() {
    note("kill");
    // With a fuse burning, changes may already have been dropped, so comparing the belongings
    // would prove nothing. restart() still checks the files.
    if (fuse_) return restart(0);
    const SaveRecord before = belongings(player_);
    restart(some_time());
    expect_none(lost_by_killing(before, belongings(player_)));
}

void Monkey::light_fuse() {
    // With 0 the very next change is already dropped. Lighting a second fuse replaces the count of
    // the first.
    fuse_ = luck_.between(0, 4);
    note("be killed after " + std::to_string(*fuse_) + " more writes");
}

void Monkey::close() {
    note("close");
    // The fuse has burnt down and the disk ignores changes, so this game can no longer be closed
    // properly.
    if (fuse_.value_or(0) < 0) return;
    // An unburnt fuse is put out, so that everything the game saves on its way out reaches the
    // disk.
    fuse_.reset();
    const SaveRecord before = belongings(player_);
    player_->deactivate();
    player_->exit();
    restart(some_time());
    expect_none(lost_by_closing(before, belongings(player_)));
    ++reach_["restarts that were clean"];
}

void Monkey::upset_service() {
    using service::Fault;
    // faulty_ is set only together with a service, so service_ can be used below.
    if (!faulty_) return note("leave the service alone");
    // A stall holds each request for its whole time-out, which a test of its own covers.
    constexpr std::array faults{Fault::none, Fault::error, Fault::missing, Fault::drop, Fault::huge, Fault::malformed};
    constexpr std::array names{"behave", "fail", "lose pages", "drop connections", "send without end", "send rubbish"};
    // The weights, faults and names go by the same position, so a new fault needs an entry in all
    // three. An error comes up 3 times in 11.
    const std::size_t choice = luck_.weighted({1, 3, 2, 2, 1, 2});
    constexpr std::array paths{"/api_v", "/app_cm/", "/apps/", "/APN/", "/prof/", "/inside/"};
    const std::string path = luck_.one_in(2) ? "" : paths.at(luck_.between(0, paths.size() - 1));
    note("let the service " + std::string(names.at(choice)) + (path.empty() ? "" : " on paths with " + path));
    service_->set_fault(faults.at(choice), path);
    service_->take_requests();
}

double Monkey::some_time() {
    constexpr std::array longest{100.0, 10 * second_ms, 14 * minute_ms, 60 * minute_ms, 600 * minute_ms};
    // First a limit is drawn, then a time between 0 and that limit. Each of the first three has a
    // chance of 5 in 16.5, and they stay below the fifteen minutes that send the player back to
    // the title; the two long ones can exceed them.
    return luck_.between(0, static_cast<int>(longest.at(luck_.weighted({5, 5, 5, 1, 0.5}))));
}

void Monkey::expect_way_out() {
    note("look for the way out");
    // The search taps buttons, which needs a finger that is up.
    if (finger_) lift_finger();
    if (!find_way_out(player_, luck_)) throw std::runtime_error("there is no way out");
    ++reach_["ways out"];
}

void Monkey::restart(double away) {
    // Checks the files just as the old game left them; the check after the restart covers what the
    // new one has made of them.
    expect_none(faults_on_disk(player_.data));
    // Puts the fuse out before the new game starts, so that its changes are kept. Only a burnt
    // fuse counts as a restart between writes.
    if (std::exchange(fuse_, std::nullopt).value_or(0) < 0) ++reach_["restarts between writes"];
    // The new game has seen no press, so the finger must not be moved or lifted in it.
    finger_.reset();
    player_.kill_and_restart(away);
    expect_none(faults_on_disk(player_.data));
    ++reach_["restarts"];
}

/// Counts whatever has come up or grown since the last action.
void Monkey::take_stock() {
    Reach now;
    if (!player_->scene().empty()) now["scene " + std::string(player_->scene())] = 1;
    drive::visible_nodes(player_->host.stage, [&](stage::Node& node) {
        if (node.name == "gohan_ks") now["meals"] = 1;
        if (const auto* popup = dynamic_cast<Popup*>(&node)) now["popup " + popup->symbol().name] = 1;
        // The nodes are only looked at in passing, so none is selected for the result.
        return false;
    });
    if (!player_->host.web.views().empty()) now["pages on screen"] = 1;
    const Pro& pro = player_.pro();
    now["tutorials finished"] = pro.tutEnd;
    now["befriendings"] = pro.natukineko;
    now["toys bought"] = std::ranges::count(pro.mono[toy_row], 1);
    now["toys placed"] = pro.setti_omotya.count();
    for (const CatRecord& cat : pro.neko) {
        now["photos taken"] += cat.syasinmai;
        // The difference between photos ever taken and those still in the album: 5 taken and 3
        // left make 2 deleted.
        now["photos deleted"] += cat.syasinmai - cat.syasin.count();
    }

    if (!latest_.empty()) {
        // Only growth counts. Toys placed going from 3 to 2 add nothing, and back to 3 adds one. A
        // scene or popup missing from the last stock reads as 0, so coming back to it counts
        // again.
        for (const auto& [what, count] : now) reach_[what] += std::max(0, count - latest_[what]);
    }
    latest_ = std::move(now);
    // Takes the events away after each action, so that they do not pile up over a long run.
    player_->host.events.take();
}

void Monkey::note(std::string action) {
    constexpr std::size_t remembered = 40;
    trail_.push_back(std::move(action));
    // Keeps the last 40 notes, however long the run is.
    if (trail_.size() > remembered) trail_.pop_front();
}
