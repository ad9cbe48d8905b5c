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

    const auto& [meals, treats, sittings, courtships] = winner.tally();
    std::cout << "seed " << seed << ": " << meals << " meals, " << treats << " of them for friends, in " << sittings
              << " sittings; cats 2 to 21 took";
    for (const auto& [cat, courtship] : courtships) std::cout << " " << courtship;
    std::cout << " meals" << std::endl;
}

/// The first cats are won over in two or three meals and the last in six to eight, and the whole island in 100 to
/// 160. That is the pace that the cat and food tables set.
void expect_paced(const Winner::Tally& tally) {
    using testing::AllOf, testing::Ge, testing::Le;
    ASSERT_EQ(std::ssize(tally.courtships), cat_count - 1);
    for (int cat = 2; cat <= 5; ++cat) EXPECT_THAT(tally.courtships.at(cat), Le(3)) << cat;
    for (int cat = cat_count - 3; cat <= cat_count; ++cat)
        EXPECT_THAT(tally.courtships.at(cat), AllOf(Ge(6), Le(8))) << cat;
    EXPECT_THAT(tally.meals, AllOf(Ge(100), Le(160)));
}

TEST(Winner, BefriendsEveryCatAndBuysEveryToy) {
    for (const int seed : seeds(1)) {
        Player player({.host = {.seed = static_cast<std::uint64_t>(seed)}});
        Winner winner(player);
        winner.play_until(cat_count);
        expect_won(player, winner, seed);
        expect_paced(winner.tally());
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
