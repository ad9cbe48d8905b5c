/*
 * Tests the regular pass that ends visits, lays gifts and lets placed toys call cats. Visitors,
 * toys and areas are set up directly, clock.time is moved to the edge of a deadline, and
 * run_plaza_clock or data_hozon does the work. Several tests then call start() to confirm that the
 * outcome was stored.
 */
#include "lib/plaza_clock.h"

#include <gmock/gmock.h>

#include "lib/world.h"

namespace mewcrest {
namespace {

using testing::ElementsAre;

class PlazaClock : public World {
protected:
    PlazaClock() {
        befriend(12);
        // With every coin set to 1, a friend that is called does come unless a test changes the
        // coin.
        pro->deru_denai.entries = OneBased<int>::filled(coin_count, 1);
    }

    void add_visitor(int cat, double shown_ago, int gift_percent = 0) {
        // The flag marks a visitor as already shown, and its stay is counted from time.
        pro->deruArr.add({.no = cat, .time = clock.time - shown_ago, .flag = true});
        pro->neko[cat].kakuritu = gift_percent;
    }
};

TEST_F(PlazaClock, AStayEndsTenMinutesAfterTheCatWasShown) {
    add_visitor(1, 600'000);
    add_visitor(2, 600'000);
    add_visitor(3, 599'999);
    // Cat 4 has not been shown, so its stay does not run out.
    pro->deruArr.add({.no = 4});
    add_visitor(5, 700'000);

    run_plaza_clock(*pro);  // No toy is placed.
    pro->write_back();
    // Without a toy the clock pass ends no stays, even those that are over.
    EXPECT_EQ(pro->deruArr.count(), 5);

    pro->data_hozon();
    start();
    // Saving does end them: cats 1, 2 and 5 have reached 600,000 ms, while cat 3 is one short. The
    // three that left put down three items, even with a gift chance of 0.
    EXPECT_THAT(numbers(pro->deruArr), ElementsAre(3, 4));
    EXPECT_EQ(pro->omiyage_kioku.count(), 3);

    place_toy(1, 9, 5);
    clock.time += 1;
    run_plaza_clock(*pro);
    // A toy is now placed, and the extra millisecond completes cat 3's stay, so the clock pass
    // itself removes it.
    EXPECT_THAT(numbers(pro->deruArr), ElementsAre(4));
}

TEST_F(PlazaClock, GiftsAreLaidWhileTheFloorHasRoom) {
    set_floor(4);
    for (const int cat : {6, 7, 8}) add_visitor(cat, 600'000, 100);
    dice.script = {0, 0, 0, 0.999};
    pro->data_hozon();

    EXPECT_TRUE(pro->deruArr.empty());
    // Four items leave two places, so cats 6 and 7 leave gifts. Cat 8 goes as well, but its gift
    // finds no room.
    EXPECT_THAT(numbers(pro->omiyage_kioku), ElementsAre(21, 21, 21, 21, 6, 7));
    EXPECT_EQ(pro->omiyage_kioku[5].syurui, 4);
    EXPECT_EQ(pro->omiyage_kioku[6].syurui, 15);
    EXPECT_EQ(pro->omiyage_kioku[6].type, FindType::gift);
    EXPECT_EQ(pro->kirumae_kosu, 6);
}

TEST_F(PlazaClock, AToyCallsOnceWhenItsWaitIsOver) {
    place_toy(2, 5, 1);
    pro->store_toys();
    pro->areas().place(3, 5);
    clock.time += minute_ms - 1;
    EXPECT_FALSE(run_plaza_clock(*pro).cat_arrived);

    clock.time += 1;
    const PlazaNews news = run_plaza_clock(*pro);
    EXPECT_TRUE(news.cat_arrived && news.area_vacated);
    // The new visitor has neither time nor flag yet, because its stay begins when it is shown.
    EXPECT_EQ(pro->deruArr[1], Visitor{.no = 5});
    EXPECT_EQ(pro->areas().count(), 0);

    so->flush();
    start();
    // The spent call must be stored with the arrival, or the toy would call again after a restart.
    EXPECT_FALSE(pro->setti_omotya[1].kouka);
    EXPECT_THAT(numbers(pro->deruArr), ElementsAre(5));
}

TEST_F(PlazaClock, EachOutcomeOfACallMovesItsOwnCursors) {
    const struct {
        const char* name;
        int cat, coin;
        bool arrives, still_pending;
        // Both cursors start at 1, so 2 means one step. A cat that is no friend is passed over
        // without a coin and the toy stays pending. A cat that is here already or won't come costs
        // a coin but keeps its place in the toy's list.
        int call_cursor, coin_cursor;
    } cases[] = {
        {"nobody", 0, 1, false, false, 1, 1},       {"not a friend", 13, 1, false, true, 2, 1},
        {"here already", 1, 1, false, false, 1, 2}, {"won't come", 2, 0, false, false, 1, 2},
        {"comes", 2, 1, true, false, 2, 2},
    };
    add_visitor(1, 0);
    // Cat 1's visit must be stored, since start() reloads the world for every case.
    pro->write_back();
    for (const auto& call : cases) {
        SCOPED_TRACE(call.name);
        start();
        place_toy(1, call.cat, 0);
        pro->deru_denai.entries[1] = call.coin;
        pro->areas().place(1, 2);

        EXPECT_EQ(run_plaza_clock(*pro).cat_arrived, call.arrives);
        EXPECT_EQ(pro->deruArr.count(), call.arrives ? 2 : 1);
        EXPECT_EQ(pro->areas().cat_in(1), call.arrives ? 0 : 2);
        EXPECT_EQ(pro->setti_omotya[1].kouka, call.still_pending);
        EXPECT_EQ(pro->omotya_yobi[1].cursor, call.call_cursor);
        EXPECT_EQ(pro->deru_denai.cursor, call.coin_cursor);
    }
}

TEST_F(PlazaClock, ACallWaitsWhileEightCatsAreThere) {
    add_visitor(1, 599'999);
    for (int cat = 2; cat <= 7; ++cat) add_visitor(cat, 0);
    place_toy(4, 8, 0);
    place_toy(3, 9, 0);

    run_plaza_clock(*pro);
    // Seven cats are there, so cat 8 fills the last place and cat 9 must wait. Toy 4 was placed
    // first and therefore calls before toy 3.
    EXPECT_THAT(numbers(pro->deruArr), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    clock.time += 1;
    run_plaza_clock(*pro);
    // Cat 1's stay ends before the calls are handled, so cat 9 takes the free place in the same
    // pass.
    EXPECT_THAT(numbers(pro->deruArr), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

}  // namespace
}  // namespace mewcrest
