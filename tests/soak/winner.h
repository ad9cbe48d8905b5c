#pragma once

#include <map>
#include <set>

#include "play/player.h"

/// A sensible player who sets out to befriend every cat and own every toy, by touches and the clock alone. It knows
/// what the screen has shown it: the shops' prices and base fondness, and how each cat took each food.
///
/// It plays in sittings, hours apart: first the plaza for what lies there, then the island until the money runs low.
class Winner {
public:
    struct Tally {
        int meals = 0;
        /// Those of them that went to friends, for their gifts.
        int treats = 0;
        int sittings = 0;
        /// By cat number: how many meals it took to win the cat over. The tutorial's cat is not here.
        std::map<int, int> courtships;
    };

    /// Plays the tutorial of a new game.
    explicit Winner(Player& player);

    /// Plays until there are this many friends, and with all of them until it has every toy too. Throws when it gets
    /// nowhere.
    void play_until(int friends);
    /// Empties the plaza and leaves food standing on the dish until it can't afford any more.
    void squander();

    const Tally& tally() const { return tally_; }

private:
    enum class Company { stranger, friendly };

    bool has(int friends) const;
    void come_back_later();
    void settle_on_map();
    /// An area whose icon shows such a cat, or 0.
    int area_with(Company company);
    /// The same for a stranger, waiting a little for one to turn up.
    int await_stranger();
    void tour_island(int friends);

    void meet_cat(int area);
    void court(int area);
    void treat(int area);
    void serve(int food);
    void leave_area();
    /// The food to win over the cat of this name, which lacks so much fondness.
    int choose_food(const std::string& cat, int lacking);

    void visit_plaza(bool shopping);
    void buy_toys();
    void open_toy_shop();

    int money();
    int price(int row, int item) { return player_.pro().tables.okaneArr[row][item]; }
    /// The number of the cat that has this name. The winner keeps every cat's own name.
    int number_of(const std::string& cat);

    Player& player_;
    Tally tally_;
    int friends_ = 1;
    std::set<int> toys_;
    int toys_out_ = 0;
    /// By a cat's name and a food: the fondness that it brought.
    std::map<std::string, std::map<int, int>> gains_;
    /// By a cat's name: the meals it has had on the way to becoming a friend.
    std::map<std::string, int> courting_;
};
