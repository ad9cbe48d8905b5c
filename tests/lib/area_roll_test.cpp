/*
 * Checks how cats are drawn into areas, by rolling many times and testing rules instead of exact
 * results. The parameterised test calls draw_areas, reseeds the dice, then calls
 * simanai_neko_deru, so the roll can be compared with the draw it starts from. The later tests
 * narrow the tables with retune until one outcome is possible. The tests act on the shared pro
 * state, so a loop resets whatever a previous pass may have changed.
 */
#include "lib/area_roll.h"

#include <set>

#include "lib/world.h"

namespace mewcrest {
namespace {

using AreaRoll = World;

bool is_territory(const CatRecord& cat, int area) {
    return std::ranges::count(cat.nawabari, area, &Reveal::no) > 0;
}

// The first two numbers set up the game. open_areas is purely an expected result, while
// max_friends is also passed to draw_areas as its cap.
struct Stage {
    int friends, foods, open_areas, max_friends;
};

class EachTier : public World, public testing::WithParamInterface<Stage> {};

TEST_P(EachTier, TheRollKeepsItsRulesOverManySeeds) {
    const Stage stage = GetParam();
    befriend(stage.friends);
    // Cat 2 is a friend here but already visiting, so no draw may seat it.
    if (stage.friends > 1) pro->deruArr.add({.no = 2});
    const int limit = cat_limit(pro->tables.neko_timing, stage.foods);
    std::set<int> used_areas;
    int most_friends = 0;

    for (unsigned seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE(seed);
        // Adding a cat can raise esaNum, as the last test shows, so every seed starts again from
        // the stage's own amount.
        pro->esaNum = stage.foods;
        dice.engine.seed(seed);
        const Occupancy drawn = draw_areas(*pro, stage.max_friends);
        int friends = 0;
        for (int area = 1; area <= area_count; ++area) {
            const int cat = drawn.cat_in(area);
            ASSERT_EQ(drawn.pointArr[area], cat != 0);
            if (cat == 0) continue;
            ASSERT_LE(cat, limit);
            ASSERT_TRUE(pro->tables.bunpArr[area].contains(cat));
            ASSERT_EQ(drawn.area_of(cat), area);
            ASSERT_FALSE(pro->deruArr.contains(cat));
            friends += cat <= stage.friends;
            used_areas.insert(area);
        }
        most_friends = std::max(most_friends, friends);

        // The roll is that draw, and a cat to win over when the draw had only friends.
        dice.engine.seed(seed);
        const Roll roll = simanai_neko_deru(*pro);
        ASSERT_EQ(roll, drawn.count() == 0 ? Roll::fallback : Roll::rolled);
        if (roll == Roll::fallback) continue;
        // The roll must leave the draw untouched if it seated a cat that is not yet a friend, or
        // if no such cat exists because all are friends. Otherwise the areas must end up with more
        // than friends in them.
        if (friends < drawn.count() || stage.friends == cat_count) {
            ASSERT_EQ(pro->areas(), drawn);
        } else {
            ASSERT_FALSE(only_friends_in_areas(*pro));
        }
    }
    // Area numbers start at 1, so a count and a highest number that both equal open_areas prove
    // that exactly areas 1 to open_areas were used.
    EXPECT_EQ(std::ssize(used_areas), stage.open_areas);
    EXPECT_EQ(*used_areas.rbegin(), stage.open_areas);
    EXPECT_EQ(most_friends, std::min(stage.friends, stage.max_friends));
}

INSTANTIATE_TEST_SUITE_P(AreaRoll, EachTier,
                         testing::Values(Stage{1, 1, 3, 2}, Stage{4, 30, 3, 2}, Stage{5, 60, 5, 3}, Stage{9, 60, 5, 3},
                                         Stage{10, 399, 7, 4}, Stage{21, 9999, 7, 4}),
                         [](const auto& info) { return std::to_string(info.param.friends) + "Friends"; });

TEST_F(AreaRoll, AreaOneIsAlwaysAmongTheMarkedAreas) {
    befriend(1);
    pro->natukineko = 10;
    pro->esaNum = 9999;
    // Every area lists one cat of its own, 11 to 17, and none is a friend. A marked area therefore
    // cannot lose its cat to a duplicate or to the friend cap, and the count equals the marks.
    retune("bunp_txt", "11\n12\n13\n14\n15\n16\n17");
    for (int marks = 1; marks <= area_count; ++marks) {
        retune("hiki_txt", std::to_string(marks));
        for (int roll = 0; roll < 50; ++roll) {
            simanai_neko_deru(*pro);
            ASSERT_EQ(pro->areas().count(), marks);
            ASSERT_EQ(pro->areas().cat_in(1), 11);
        }
    }
}

TEST_F(AreaRoll, AnEmptyDrawFallsBackOnTheLastOpenArea) {
    befriend(1);
    retune("hiki_txt", "0");
    retune("bunp_txt", repeated("1,21", area_count));
    EXPECT_EQ(simanai_neko_deru(*pro), Roll::fallback);
    // Index 0 is unused, so the 1 at index 3 is cat 1 in area 3, the last area open with one
    // friend.
    EXPECT_EQ(pro->areas().nanigaArr.entries, (std::vector{0, 0, 0, 1, 0, 0, 0, 0}));

    // Once cat 1 is visiting, the fallback has nobody to seat. The result is still fallback, but
    // the areas stay vacant.
    pro->deruArr.add({.no = 1});
    EXPECT_EQ(simanai_neko_deru(*pro), Roll::fallback);
    EXPECT_EQ(pro->areas(), Occupancy::vacant());
}

TEST(CatLimit, RisesOnceAThresholdIsPassed) {
    OneBased<CatUnlock> rows{{0, 3}, {10, 5}, {30, 8}};
    // A threshold must be exceeded: 10 foods still give 3 and 11 give 5. Past the last row, as
    // with 31, the limit is 3 again.
    for (const auto& [foods, limit] : {std::pair{0, 3}, {10, 3}, {11, 5}, {30, 5}, {31, 3}, {400, 3}}) {
        EXPECT_EQ(cat_limit(rows, foods), limit) << foods;
    }
    while (rows.count() < 13) rows.push_back({30, 8});
    // With thirteen rows, 400 foods give 21, a limit that stands in no row; 399 still give 3.
    EXPECT_EQ(cat_limit(rows, 399), 3);
    EXPECT_EQ(cat_limit(rows, 400), 21);
}

TEST_F(AreaRoll, TheAddedCatCountsAThresholdAsReachedAndMayOpenTheNext) {
    retune("neko_timing_txt", "0,3\n10,5\n30,8");
    const auto added_cats = [&] {
        std::set<int> cats;
        for (int attempt = 0; attempt < 100; ++attempt) {
            pro->esaNum = 10;
            pro->set_areas({});
            tuika_neko(*pro);
            for (int area = 1; area <= area_count; ++area) {
                const int cat = pro->areas().cat_in(area);
                if (cat == 0) continue;
                EXPECT_TRUE(is_territory(pro->neko[cat], area));
                cats.insert(cat);
            }
        }
        return cats;
    };

    EXPECT_EQ(added_cats(), std::set<int>{});  // Still in the tutorial.
    befriend(3);
    // At 10 foods cat_limit would stop at 3, but here the row for 10 already counts, so cats 4 and
    // 5 can be added.
    EXPECT_EQ(added_cats(), (std::set{4, 5}));
    EXPECT_EQ(pro->esaNum, 10);

    befriend(5);
    for (Reveal& territory : pro->neko[7].nawabari) territory.no = 0;
    // Cats 1 to 5 are friends now, so the row for 30 is opened and esaNum rises to 30. That allows
    // cats 6 to 8, less cat 7, whose territories were all set to 0.
    EXPECT_EQ(added_cats(), (std::set{6, 8}));
    EXPECT_EQ(pro->esaNum, 30);
}

}  // namespace
}  // namespace mewcrest
