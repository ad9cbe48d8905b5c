#include "soak/record_checks.h"

#include "play/plaza_visit.h"

namespace {

using namespace mewcrest;
using testing::IsEmpty;

constexpr int box = 4;
constexpr stage::Point corner{110, 340};
constexpr stage::Point middle{330, 400};

// The toy has been dragged since the game state last heard of it, and a cat sits in it, which hides it.
TEST(RecordChecks, AToyWithACatInItStillCountsWhereItStands) {
    PlazaVisit player;
    player.arrive({1}, {{box, corner}});
    player.wait_out_greeting();
    player.grab(box);
    player.carry(middle);
    player.let_go();
    player.bring(1, middle);
    player->tick();
    ASSERT_EQ(player.cat(1).asonderuNo(), box);
    ASSERT_FALSE(player.toy(box).visible);

    const SaveRecord before = belongings(player);
    ASSERT_EQ(before.setti_omotya.count(), 1);
    EXPECT_EQ(before.setti_omotya.begin()->x, middle.x);
    EXPECT_EQ(before.setti_omotya.begin()->y, middle.y);
    player.close_and_restart();
    EXPECT_THAT(lost_by_closing(before, belongings(player)), IsEmpty());
}

}  // namespace
