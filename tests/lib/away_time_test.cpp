/*
 * Covers what happens while the player is away: a predicted sighting, items dropped on the floor,
 * and notifications for a full floor or an arriving cat. The fixture is both the game world and
 * the notification service, so the functions under test post into its waiting list. Time passes by
 * moving clock.time, and start() reloads the stored state where a test needs a restart.
 * zikai_yokoku makes a prediction and pushTime_check later settles it.
 */
#include "lib/away_time.h"

#include <gmock/gmock.h>

#include "lib/area_roll.h"
#include "lib/world.h"

namespace mewcrest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AwayTime : public World, public LocalPush {
protected:
    /// Cat 1 is a friend, and cat 21 has been met.
    AwayTime() {
        befriend(1);
        pro->neko[21].deai = true;
        pro->neko[21].name = "たま";
        so->data.pushFlg = true;
        pro->write_back();
    }

    // Requests pile up in call order until a reset, so a test can see both how many were made and
    // whether they were withdrawn.
    void reserveLocalPush(int sec, const std::string& msg) override { waiting.emplace_back(sec, msg); }
    void resetLocalPush() override { waiting.clear(); }

    /// The delay of the arrival notification, or 0 when there is none.
    int arrival_delay() {
        waiting.clear();
        hiroba_kuruka_push(*pro, *this);
        if (waiting.empty()) return 0;
        EXPECT_THAT(waiting, ElementsAre(Pair(testing::_, "広場にねこが来ました")));
        return waiting.front().first;
    }

    std::vector<std::pair<int, std::string>> waiting;
};

TEST_F(AwayTime, ThePredictionComesTrueAfterTwentyMinutesEvenAcrossARestart) {
    // The first pass stops one millisecond short of twenty minutes and the prediction is
    // discarded; the second reaches them exactly and it comes true. Both passes clear the
    // notification and pushSettei, which lets the second pass predict afresh.
    for (const bool long_enough : {false, true}) {
        zikai_yokoku(*pro, *this);
        zikai_yokoku(*pro, *this);  // One is waiting already.
        const int area = pro->neko[21].nawabari[2].no;
        EXPECT_THAT(waiting, ElementsAre(Pair(2400, pro->tables.erea_nameArr[area] + "でたまをみかけました")));
        // A prediction is kept apart from the real areas until it is settled.
        EXPECT_EQ(pro->areas().count(), 0);

        clock.time += 20 * minute_ms - (long_enough ? 0 : 1);
        start();
        pushTime_check(*pro, *this);
        EXPECT_THAT(waiting, IsEmpty());
        EXPECT_EQ(file["pushSettei"], 0);
        EXPECT_EQ(pro->areas().area_of(21), long_enough ? area : 0);
        EXPECT_EQ(file["nanigaArr"] == file["push_nanigaArr"], long_enough);
    }
}

TEST_F(AwayTime, ThereIsNoPredictionUnlessEverythingAllowsIt) {
    // One condition at a time is switched off and then restored, so every one of the three is
    // shown to be enough to prevent a prediction.
    for (bool* condition : {&so->data.pushFlg, &so->data.tutEnd, &pro->neko[21].deai}) {
        *condition = false;
        zikai_yokoku(*pro, *this);
        EXPECT_FALSE(so->data.pushSettei);
        EXPECT_THAT(waiting, IsEmpty());
        *condition = true;
    }
}

TEST_F(AwayTime, ASightedCatKeepsTheAreaItWasDrawnInto) {
    pro->esaNum = 9999;
    retune("bunp_txt", repeated("21", area_count));
    zikai_yokoku(*pro, *this);
    // Cat 21 is the sole candidate in every area, yet it is seated once, in area 1. The
    // notification must name that area instead of picking one of the cat's territories.
    EXPECT_EQ(so->data.predicted_areas.nanigaArr.entries, (std::vector{0, 21, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(waiting, ElementsAre(Pair(2400, testing::StartsWith(pro->tables.erea_nameArr[1]))));
}

TEST_F(AwayTime, ThePredictionDrawsLikeTheRollButHasNoCapNoFallbackAndNoNeedOfCatOne) {
    befriend(12);
    // Cats 2 to 12 remain friends. Without cat 1 a roll is skipped, as checked below, while the
    // prediction must still work.
    pro->neko[1].deai = pro->neko[1].hazimete = false;
    pro->esaNum = 9999;
    retune("hiki_txt", "7");
    retune("bunp_txt", repeated("2,3,4,5,6,7,8,9,10,11,12", area_count));
    const int sighting_area = pro->neko[21].nawabari[2].no;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A waiting prediction blocks a new one, so the flag is cleared to make each attempt draw
        // again.
        so->data.pushSettei = false;
        zikai_yokoku(*pro, *this);
        const Occupancy& predicted = so->data.predicted_areas;
        ASSERT_EQ(predicted.count(), area_count);
        ASSERT_EQ(predicted.area_of(21), sighting_area);
        // Six friends, where a roll would seat no more than four.
        for (int area = 1; area <= area_count; ++area) {
            const int cat = predicted.cat_in(area);
            ASSERT_TRUE(area == sighting_area || pro->neko[cat].hazimete) << area;
        }
    }
    EXPECT_EQ(simanai_neko_deru(*pro), Roll::skipped);

    // With no area drawn only the sighted cat is foretold, where a roll would fall back on the last open area.
    retune("hiki_txt", "0");
    so->data.pushSettei = false;
    zikai_yokoku(*pro, *this);
    EXPECT_EQ(so->data.predicted_areas.count(), 1);
    EXPECT_EQ(so->data.predicted_areas.area_of(21), sighting_area);
}

TEST_F(AwayTime, ATerritoryOfZeroIsDrawnAgain) {
    // Cat 20 goes first and must be the one sighted, so cat 21 is hidden until its own turn.
    pro->neko[21].deai = false;
    for (const int no : {20, 21}) {
        CatRecord& cat = pro->neko[no];
        cat.deai = true;
        // Two of the three entries are 0, so a draw that accepted them would soon fail within
        // twenty attempts.
        cat.nawabari = {{.no = 0}, {.no = 0}, {.no = 6}};
        for (int attempt = 0; attempt < 20; ++attempt) {
            so->data.pushSettei = false;
            so->data.predicted_areas = {};
            zikai_yokoku(*pro, *this);
            ASSERT_EQ(so->data.predicted_areas.area_of(no), 6);
        }
        cat.deai = false;
    }
}

TEST_F(AwayTime, AnItemIsDroppedForEachHalfHourThatHasFullyPassed) {
    const struct {
        double away;
        // Half an hour must be exceeded: exactly 30 minutes drop nothing and one millisecond more
        // drops one item. After 240 minutes seven have been exceeded, but a floor of 2 takes just
        // four more, up to 6. A clock that went backwards drops nothing.
        int before, after;
    } cases[] = {{-90 * minute_ms, 0, 0}, {30 * minute_ms, 0, 0},  {30 * minute_ms + 1, 0, 1},
                 {240 * minute_ms, 2, 6}, {180 * minute_ms, 0, 5}, {180 * minute_ms + 1, 0, 6}};
    for (const auto& absence : cases) {
        set_floor(absence.before);
        pro->otosimonoArr.cursor = 1;
        so->data.saigono_kidou = clock.time - absence.away;
        otosimono_hueru(*pro);
        EXPECT_EQ(pro->omiyage_kioku.count(), absence.after) << absence.away;
        // The cursor moves by the items really laid, not by the half hours that passed.
        EXPECT_EQ(pro->otosimonoArr.cursor, 1 + absence.after - absence.before);
    }
    // The last case started with an empty floor and the cursor at 1, so the floor must hold the
    // first entries in order.
    for (int item = 1; item <= floor_spots; ++item) {
        EXPECT_EQ(pro->omiyage_kioku[item].no, pro->otosimonoArr.entries[item]);
        EXPECT_EQ(pro->omiyage_kioku[item].type, FindType::dropped);
    }
}

TEST_F(AwayTime, TheFloorIsAnnouncedForWhenItWillBeFull) {
    for (const int items : {0, 5, 6}) {
        set_floor(items);
        otosimono_push(*pro, *this);
    }
    const std::string message = "広場に落し物がいっぱいです！";
    // Each free place takes 1800 seconds: six give 10800 and one gives 1800. The full floor posts
    // nothing, hence two entries for three calls.
    EXPECT_THAT(waiting, ElementsAre(Pair(10800, message), Pair(1800, message)));
}

TEST_F(AwayTime, TheFirstCallThatWillBringACatIsAnnounced) {
    befriend(2);
    place_toy(1, 1, 30);
    place_toy(2, 2, 10);
    OneBased<int>& coins = pro->deru_denai.entries;
    pro->deru_denai.cursor = 10;
    coins[10] = coins[1] = 1;
    // Coins go to the toys in the order they were placed, not by waiting time. Toy 1 takes coin 10
    // and toy 2 takes coin 1, as the cursor wraps. Both are 1, so toy 2 is first, at its 10
    // minutes plus one.
    EXPECT_EQ(arrival_delay(), 11 * 60);

    coins[1] = 0;
    // Toy 2 now gets a 0 and brings nobody, which leaves toy 1 at 30 plus one minutes.
    EXPECT_EQ(arrival_delay(), 31 * 60);
    clock.time += 30 * minute_ms;
    EXPECT_EQ(arrival_delay(), 60);
    clock.time += 1;
    // A call already overdue is not announced, whereas one due at this very moment still was, a
    // minute ahead.
    EXPECT_EQ(arrival_delay(), 0);
    // Forecasting must not use up coins, or it would change which cats really come.
    EXPECT_EQ(pro->deru_denai.cursor, 10);
}

TEST_F(AwayTime, ACallThatWillBringNobodyIsNotAnnounced) {
    place_toy(1, 1, 10);
    pro->deru_denai.entries[1] = 1;
    int& called = pro->omotya_yobi[1].entries[1];
    // 0 stands for no cat, and cat 21 has been met but is not a friend.
    for (const int cat : {0, 21}) {
        called = cat;
        EXPECT_EQ(arrival_delay(), 0);
    }
    called = 1;
    pro->deruArr.add({.no = 1});
    EXPECT_EQ(arrival_delay(), 0);
    pro->deruArr.remove(1);
    EXPECT_NE(arrival_delay(), 0);
    // The same toy was announced just above, so the spent call alone silences it.
    pro->spend_call(pro->setti_omotya[1]);
    EXPECT_EQ(arrival_delay(), 0);
}

}  // namespace
}  // namespace mewcrest
