#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "support/scratch_folder.h"

/// Someone playing the real game by touch, on a device of their own that keeps its data across restarts.
/// Whatever doesn't come about in time throws, which fails the test.
class Player {
public:
    static constexpr int patience = 24 * 20;

    using DiskMaker = std::function<std::unique_ptr<host::Disk>()>;

    /// Starts a new game. `options.host.data` is filled in. Each start gets its disk from `make_disk`.
    explicit Player(
        drive::Options options = {}, DiskMaker make_disk = [] { return std::make_unique<host::UnsyncedDisk>(); });

    drive::Driver* operator->() { return &*driver_; }
    mewcrest::Main& main() { return driver_->main; }
    mewcrest::Pro& pro() { return main().pro; }

    /// Ends the game without any event, and starts it again `away` milliseconds later.
    void kill_and_restart(double away = 0);
    /// Closes the game as the window does, and starts it again.
    void close_and_restart(double away = 0);
    /// Restarts on the stored record, changed.
    void restart_with(const std::function<void(mewcrest::SaveRecord&)>& change);
    /// The record as it is on the disk now.
    mewcrest::SaveRecord stored() const;

    /// Goes through the title and its notices, to the scene behind it.
    void pass_title();

    /// Moves the game a frame at a time until `done`, which is asked before each frame.
    void until(const std::function<bool()>& done, std::string_view what, int frames = patience);
    /// Until the scene has started and the curtain is gone.
    void until_scene(std::string_view scene);
    void until_seen(std::string_view path, int frames = patience);
    void until_gone(std::string_view path, int frames = patience);

    /// Waits until a finger can reach it and the popups it is in stand open, and taps it.
    void tap(std::string_view path);
    /// Presses, moves in steps of a few units with a frame for each, and releases.
    void drag(stage::Point from, stage::Point to);
    /// Drags a shop's list upwards until a finger can reach it.
    void scroll_to(std::string_view path);

    bool sees(std::string_view path) { return !driver_->find(path).empty(); }
    /// The topmost visible match.
    template <typename T = stage::Node>
    T& get(std::string_view path) {
        return dynamic_cast<T&>(topmost(path));
    }
    std::string text(std::string_view path);
    /// The visible texts that don't fit their boxes.
    std::vector<std::string> overflowing_texts();

    /// The device's events of one kind. Either call forgets all events so far.
    std::vector<host::Event> events(std::string_view kind);
    /// The symbols of the sounds that have started.
    std::vector<std::string> sounds();

    ScratchFolder data;
    /// When set, it moves the game on by each frame that `until` waits through, in place of a plain tick; the
    /// benchmark draws those frames so, as the window would.
    std::function<void()> on_frame;

private:
    stage::Node& topmost(std::string_view path);
    void kill();
    void start(double away);

    drive::Options options_;
    DiskMaker make_disk_;
    std::optional<drive::Driver> driver_;
};

/// Makes a record that of a player who has finished the tutorial and befriended cat 1.
void finish_tutorial(mewcrest::SaveRecord& record);
/// Marks a cat as met and named, or as befriended as well.
void meet(mewcrest::SaveRecord& record, int cat);
void befriend(mewcrest::SaveRecord& record, int cat);
