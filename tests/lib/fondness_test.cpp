/*
 * Follows a cat's fondness through feed, from a meal's gain to friendship and what friendship sets
 * off. Most checks come after start(), so they read what was stored and not what was left in
 * memory. Cat 1, the first friend, is tested apart because it also saves a tutorial checkpoint and
 * queues no toy.
 */
#include "lib/fondness.h"

#include "lib/world.h"

namespace mewcrest {
namespace {

// Cat 2 is befriended at 50. It gains 5 from food 2 and 23 from food 4, dislikes food 6, and plays with toys 4 and 2.
constexpr int cat = 2;

class Fondness : public World {
protected:
    Fondness() { befriend(1); }

    // Overwrites the cat's fondness, serves one meal and returns whether that meal made it a
    // friend.
    bool feed_at(int fondness, int food) {
        pro->neko[cat].natsuki = fondness;
        return feed(*pro, cat, serve(pro->tables, cat, food), {338, 614});
    }
};

TEST_F(Fondness, AMealBefriendsOnlyWhenItsGainReachesTheLimit) {
    struct Case {
        int before, food, after;
    };
    // The table's points for a disliked food count for nothing.
    retune("natuki_point_txt", repeated("2,5,6,23,9,40,12,13,15,17,19,21,45,25", cat_count));
    // Food 2 adds 5, so 44 ends at 49 and 45 just reaches 50. Food 4 would take 40 to 63, but
    // fondness stops at 50. Disliked food 6 adds 1, despite the 40 in its column.
    for (const auto [before, food, after] : {Case{44, 2, 49}, {45, 2, 50}, {40, 4, 50}, {48, 6, 49}, {49, 6, 50}}) {
        SCOPED_TRACE(testing::Message() << before << " and food " << food);
        pro->neko[cat].hazimete = false;
        EXPECT_EQ(feed_at(before, food), after == 50);
        start();
        EXPECT_EQ(pro->neko[cat].natsuki, after);
        EXPECT_EQ(pro->neko[cat].hazimete, after == 50);
    }
}

TEST_F(Fondness, ANewFriendQueuesTheFirstOfItsToysThatIsNotOnSale) {
    struct Case {
        int first_on_sale, second_on_sale, queued;
    };
    for (const auto [first, second, queued] : {Case{0, 0, 4}, {0, 1, 4}, {1, 0, 2}, {1, 1, 0}}) {
        // The previous case stored its choice, which would hide a case that queues nothing.
        pro->konkai_nyuka = 0;
        pro->nyuka[toy_row][4] = first;
        pro->nyuka[toy_row][2] = second;
        feed_at(49, 2);
        start();
        EXPECT_EQ(pro->konkai_nyuka, queued) << first << second;
    }
}

using FirstFriend = World;

TEST_F(FirstFriend, IsStoredWithItsCheckpointInOneFlushAndBringsNoToy) {
    const int flushes = stores.flushes;
    EXPECT_TRUE(feed(*pro, 1, serve(pro->tables, 1, 1), {337.95, 614}));
    // A single flush keeps the friendship and the checkpoint together; with two, a stop in between
    // could store one without the other.
    EXPECT_EQ(stores.flushes, flushes + 1);

    start();
    EXPECT_TRUE(pro->neko[1].hazimete);
    EXPECT_EQ(pro->neko[1].natsuki, 40);
    EXPECT_EQ(pro->neko[1].zikan, "2023/11/14 ");
    EXPECT_EQ(pro->natukineko, 1);
    EXPECT_EQ(pro->konkai_nyuka, 0);
    EXPECT_TRUE(so->data.tutSave4);
    EXPECT_EQ(so->data.tutSaveUp, 3);
    EXPECT_EQ(so->data.tutSaveX, 337.95);
}

}  // namespace
}  // namespace mewcrest
