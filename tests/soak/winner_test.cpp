#include "soak/winner.h"

#include <iostream>

#include "soak/run_length.h"

using namespace mewcrest;

namespace {

/// Closes the game, and looks in its file for every cat and toy.
void expect_won(Player& player, const Winner& winner, int seed) {
    player.close_and_restart();
    const SaveRecord record = player.stored();
    EXPECT_EQ(record.natukineko, cat_count);
    EXPECT_TRUE(std::ranges::all_of(record.neko, &CatRecord::hazimete));
    EXPECT_EQ(std::ranges::count(record.mono[toy_row], 1), toy_count);

    const auto [meals, treats, sittings] = winner.tally();
    std::cout << "seed " << seed << ": " << meals << " meals, " << treats << " of them for friends, in " << sittings
              << " sittings" << std::endl;
}

TEST(Winner, BefriendsEveryCatAndBuysEveryToy) {
    for (const int seed : seeds(1)) {
        Player player({.host = {.seed = static_cast<std::uint64_t>(seed)}});
        Winner winner(player);
        winner.play_until(cat_count);
        expect_won(player, winner, seed);
    }
}

TEST(Winner, WinsAfterSquanderingAllItsMoneyTwice) {
    for (const int seed : seeds(1)) {
        Player player({.host = {.seed = static_cast<std::uint64_t>(seed)}});
        Winner winner(player);
        for (const int friends : {10, cat_count}) {
            winner.squander();
            ASSERT_LT(player.pro().okane, player.pro().tables.okaneArr[food_row][1]);
            winner.play_until(friends);
        }
        expect_won(player, winner, seed);
    }
}

}  // namespace
