#pragma once

#include <deque>
#include <map>
#include <optional>

#include "service/service.h"
#include "soak/button_picker.h"
#include "soak/record_checks.h"

/// How often each scene, popup and milestone came about.
using Reach = std::map<std::string, int>;

/// Plays without sense or mercy, and throws as soon as the game has done something wrong. The seed decides everything:
/// the device, whether the game is new or late, whether the app service is there and behaves, and every action.
class Monkey {
public:
    Monkey(int seed, Reach& reach);

    /// So many actions, and then a last look for the way out and a clean close.
    void play(int actions);

    /// The device and the game that the seed chose.
    const std::string& setting() const { return setting_; }
    /// The latest actions, one a line.
    std::string trail() const;
    Player& player() { return player_; }

private:
    drive::Options choose_device(int seed);
    void skip_to_late_game();

    void act();
    void tap_button();
    void tap_anywhere();
    void press();
    void move_finger();
    void lift_finger();
    void drag();
    void linger();
    void oversleep();
    void draw();
    void suspend();
    void kill();
    void light_fuse();
    void close();
    /// Gives a misbehaving service a new fault, or a short spell of good behaviour.
    void upset_service();

    /// From a blink to a night.
    double some_time();
    void expect_way_out();
    void restart(double away);
    void take_stock();
    void note(std::string action);

    Luck luck_;
    Reach& reach_;
    std::string setting_;
    /// While it burns: how many more changes reach the disk before the game is killed. Below 0 it has been.
    std::optional<int> fuse_;
    /// None when the game has no host set; otherwise it serves, and misbehaves when `faulty_`.
    std::optional<service::Service> service_;
    bool faulty_ = false;
    Player player_;

    std::optional<stage::Point> finger_;
    std::deque<std::string> trail_;
    /// What was on the display and what the player had, after the last action.
    Reach latest_;
};
