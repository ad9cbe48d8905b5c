/*
 * Pins down the shuffles, picks and percentage draws by feeding scripted dice values, so that
 * results and the number of draws used are both fixed.
 */
#include "lib/chance.h"

#include <gtest/gtest.h>

#include "support/dice.h"

namespace mewcrest {
namespace {

using List = OneBased<int>;

TEST(Chance, AShuffleStopsWhenItDrawsEntryZero) {
    support::Dice dice;
    dice.script = {0.2, 0.5, 0};  // Swaps 4 with 1, then 3 with 2, then stops.
    EXPECT_EQ(shuffle2(dice, {1, 2, 3, 4}), (List{4, 3, 2, 1}));
    EXPECT_TRUE(dice.script.empty());
    EXPECT_EQ(shuffle1(dice, {}), List{});
}

TEST(Chance, AListEndingInZeroIsShuffledAgainFromTheStart) {
    support::Dice dice;
    dice.script = {0.25, 0, 0.5, 0};
    // The first pass, 0.25 then 0, would give 0, 2, 1 but is thrown away. The second starts from
    // the original list, and 0.5 swaps the last two.
    EXPECT_EQ(shuffle1(dice, {1, 2, 0}), (List{1, 0, 2}));
    dice.script = {0.25, 0, 0.5, 0};
    // Without a final zero one pass is enough, so the last two scripted values go unused.
    EXPECT_EQ(shuffle1(dice, {1, 2, 3}), (List{3, 2, 1}));
}

TEST(Chance, PicksAndPercentsAtTheirEdges) {
    support::Dice dice;
    EXPECT_EQ(shuffle_matome(dice, {}), 0);
    dice.script = {0, 0.999, 0, 0.999, 0.299, 0.301};
    EXPECT_EQ(shuffle_matome(dice, {5, 6, 7}), 5);
    EXPECT_EQ(shuffle_matome(dice, {5, 6, 7}), 7);
    // A chance of 0 fails even on the lowest draw, and 100 succeeds on 0.999.
    EXPECT_FALSE(percent_draw(dice, 0));
    EXPECT_TRUE(percent_draw(dice, 100));
    EXPECT_TRUE(percent_draw(dice, 30));
    EXPECT_FALSE(percent_draw(dice, 30));
}

TEST(Chance, ACycledListIsShuffledAfterItsLastEntry) {
    support::Dice dice;
    dice.script = {0.25, 0};
    CycledList list{.entries = {1, 2, 3}, .cursor = 2};
    // After 2 and 3 the list is reshuffled to 3, 2, 1 and dealt from its start, so 3 comes twice
    // running.
    for (const int expected : {2, 3, 3, 2}) EXPECT_EQ(deal(list, dice), expected);
}

}  // namespace
}  // namespace mewcrest
