/*
 * Plays visits to the island after the tutorial and checks the rules that a player would notice:
 * what may be touched when, how fanning moves the cat, what a meal earns and how the cat leaves.
 * The fixture walks in on one chosen cat, and its expected figures come from the game's own
 * tables. Waiting is counted in frames, 24 to the second, and several tests stop one frame short
 * of a change to pin down when it comes. Lasting results are read from the stored record, so they
 * show that the game has saved them.
 */
#include "common/my_util.h"
#include "game/island/shimanai_scene.h"
#include "game/panels/popup.h"
#include "play/island_play.h"

using namespace mewcrest;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int cat = 2;
constexpr int second = 24;
constexpr const char* the_cat = "move_erea.neko_1";
constexpr const char* farewell = "何処かに行ってしまった･･･";

// Holds one player for the test and the cat's figures taken from its tables. A test can call visit
// more than once: each call restarts the game with the record altered, and what the visit doesn't
// reset carries over.
class IslandVisit : public testing::Test {
protected:
    /// Walks in on the cat, met before and this fond, in the first of its territories.
    void visit(int fondness) {
        arrive(player, area, cat, [&](SaveRecord& record) {
            meet(record, cat);
            // Set after meet, so this fondness is the one that stands.
            record.neko[cat].natsuki = fondness;
        });
        hear_greeting(player);
    }
    void serve(int food) {
        set_out_food(player, food);
        fan_until_it_eats(player);
    }
    void fan_until_it_walks() {
        fan_until(
            player, [&] { return player.sees("neko_1.walk2"); }, "the cat to set off");
    }
    // With no bubble in sight this gives an empty string, so the text is asked for only while it
    // shows.
    std::string bubble() { return player.sees("hukidasi") ? player.text("hukidasi.main.kokoro_koe") : ""; }
    void until_bubble(std::string_view line) {
        player.until([&] { return bubble() == line; }, line);
    }
    stage::Point cat_position() { return player.get(the_cat).position(); }
    /// The controls that would act now.
    std::string allowed() {
        using Control = IslandPermissions::Control;
        const IslandPermissions& permissions = player.get<ShimanaiScene>("ShimanaiScene").permissions;
        std::string names;
        // The order of this list is the order of the names in the result, which the tests compare
        // as one string such as "dish menus". Nothing allowed gives an empty string.
        for (const auto& [control, name] : {std::pair{Control::dish, "dish"},
                                            {Control::fan, "fan"},
                                            {Control::menus, "menus"},
                                            {Control::notebook, "notebook"},
                                            {Control::way_back, "way_back"},
                                            {Control::cat, "cat"},
                                            {Control::camera, "camera"}}) {
            if (permissions.allows(control)) names += names.empty() ? name : std::string(" ") + name;
        }
        return names;
    }

    // Members are initialised in the order they are declared, and each of these needs the ones
    // above it: the tables come from the player, master refers into the tables, and the figures
    // come from master. Moving one up would read something not yet built. The tables are a copy,
    // so master stays valid when the player restarts.
    Player player;
    const Tables tables = player.pro().tables;
    const CatMaster& master = tables.nekoMaster[cat];
    const int area = master.nawabari[1];
    const int limit = master.traits.natukilimit;
    const int liked = master.gohan[1];
    const int disliked = master.kiraigohan[1];
};

// With no cat the greeting still plays, and the way back is refused until it is over. After that
// the shop stays shut and the prompt for food is missing.
TEST_F(IslandVisit, AnEmptyAreaOffersOnlyTheMenusAndTheWayBack) {
    arrive(player, 5, 0);
    player.sounds();
    player.tap("hudder.back_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound"));

    hear_greeting(player);
    EXPECT_EQ(bubble(), "ねこはいないようだ･･･");
    player.tap("gohan_btn");
    EXPECT_FALSE(player.sees("gohan_pop"));
    EXPECT_FALSE(player.sees("gohan_coll"));
    leave_after_cat(player);
}

TEST_F(IslandVisit, TheIslandsExplanationStaysUntilTheBackButton) {
    visit(0);
    // Called on the controls directly, then left for five seconds to show that it doesn't close by
    // itself.
    player.get<ShimanaiScene>("ShimanaiScene").controls.setumei_tukuru();
    player->tick(5 * second);
    EXPECT_TRUE(player.sees("shima_main"));
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    player.tap("hudder.back_btn");
    EXPECT_FALSE(player.sees("shima_main"));
}

TEST_F(IslandVisit, AnEncounterCountsOnceAndRevealsATerritory) {
    visit(12);
    // The first encounter in this territory brings the memo. The second entry below finds it
    // already revealed, so no memo comes and the count stays at 1.
    EXPECT_TRUE(player.sees("memo_pop"));
    EXPECT_EQ(player.text("neko_hidariue._natuki"), "12");
    player.tap("hudder.back_btn");
    player.until_scene(scenes::map);

    enter_area(player, area);
    hear_greeting(player);
    EXPECT_FALSE(player.sees("memo_pop"));
    EXPECT_EQ(player.stored().neko[cat].deattakaisu, 1);
    EXPECT_TRUE(player.stored().neko[cat].nawabari[1].flag);
}

TEST_F(IslandVisit, ANewCatIsNamedWithVoicedMarksBeforeAnythingIsAllowed) {
    // Without a call to meet the cat is new, which brings up its registration after the greeting.
    arrive(player, area, cat);
    hear_greeting(player);
    player.tap("gohan_btn");
    EXPECT_FALSE(player.sees("gohan_pop"));

    player.until_seen("touroku_pop");
    // The starting fondness is already stored when the popup opens, before a name has been given.
    EXPECT_EQ(player.stored().neko[cat].natsuki, master.traits.farstnatuki);
    name_the_cat(player, "ぐず");
    EXPECT_EQ(player.text("neko_hidariue._name"), "ぐず");

    set_out_food(player, 1);
    player.tap("aogu");
    // The line is made with the name just typed, so it also shows that the voiced letters were
    // kept.
    until_bubble("ぐずが興味を示した");
}

// Follows the approach through its phases: the smell drifts over, the cat notices, wakes, walks
// one leg and rests. Strokes count only in the phases that wait for them, so this test gives too
// many in the others to show that they are not carried over.
TEST_F(IslandVisit, StrokesPaceTheApproach) {
    visit(0);
    set_out_food(player, 1);
    // The strokes are given with no frame between them, so their number and the time that passes
    // are set separately.
    const auto stroke = [&](int times) {
        while (times-- > 0) player->tap("aogu");
    };
    const stage::Point start = cat_position();

    player.sounds();
    stroke(30);
    // The smell takes three seconds to arrive whatever the fanning: after 71 frames it is still on
    // its way, and the 72nd brings niou2. The thirty strokes together make one swing sound.
    player->tick(3 * second - 1);
    EXPECT_THAT(player.sounds(), ElementsAre("swingSound", "smokeSound"));
    player->tick();
    EXPECT_TRUE(player.sees("niou2"));

    // Fourteen strokes and a full second leave it at niou2. Had the earlier thirty counted, it
    // would have moved on by now.
    stroke(14);
    player->tick(second);
    EXPECT_TRUE(player.sees("niou2")) << "the strokes before the smell arrived count for nothing";
    stroke(1);
    player->tick(2);
    stroke(5);
    player->tick(10);
    EXPECT_EQ(cat_position().x, start.x) << "five strokes only wake it";

    // Half of kiteiaogi carries the cat through one leg, at up to 8 frames a stroke. With a value
    // of 20 that is 10 strokes and 80 frames.
    const int strokes_a_leg = master.traits.kiteiaogi / 2;
    stroke(strokes_a_leg);
    player->tick(strokes_a_leg * 8);
    EXPECT_NEAR(cat_position().x, 145, 1.01);
    // A negative scale mirrors the drawing, which is how the cat faces the other way.
    EXPECT_LT(player.get(the_cat).scale_x, 0) << "it turns to the dish";

    const stage::Point turn = cat_position();
    stroke(30);
    player->tick(4 * second);
    EXPECT_EQ(cat_position().x, turn.x) << "strokes during its rest count for nothing";
}

TEST_F(IslandVisit, ALikedMealBringsHeartsFondnessAndAMemo) {
    visit(0);
    serve(liked);
    EXPECT_EQ(bubble(), tables.nekoWord[cat][liked]);
    player->tick(second);
    EXPECT_TRUE(player.sees("heart_1_1") || player.sees("heart_2_1"));

    player.until_seen("gohan_tabeta");
    // The table's points already hold the bonus for a liked food, and sukinamono shows that part
    // alone. With 8 points and a basic worth of 5 it would end in ３.
    const int gain = tables.natuki_pointArr[cat][liked];
    EXPECT_EQ(player.text("up_txt"), "＋" + MyUtil::Han2Zen(gain));
    EXPECT_THAT(player.text("sukinamono"), testing::EndsWith(MyUtil::Han2Zen(gain - tables.esa_kihon[liked])));
    EXPECT_EQ(player.text("natuki_txt"), std::to_string(gain) + "/" + std::to_string(limit));
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    EXPECT_FALSE(player.sees("gohan_o"));

    // Read while the result is still open: the points, the price and the emptied area are stored
    // by then, though the cat has not yet left the screen.
    const SaveRecord record = player.stored();
    EXPECT_EQ(record.neko[cat].natsuki, gain);
    EXPECT_EQ(record.okane, 1000 - tables.okaneArr[food_row][liked]);
    EXPECT_EQ(record.nekoWord_now[cat][liked], 1);
    EXPECT_EQ(record.areas.cat_in(area), 0);

    close_result(player);
    // The memo's picture has one frame per food, so the frame number tells which food it
    // announces.
    EXPECT_EQ(player.get<stage::Clip>("memo_pop.memo_mono").frame(), liked);
    leave_after_cat(player);
    EXPECT_THAT(player.sounds(), Not(Contains("suteruSound")));
    EXPECT_TRUE(player.stored().neko[cat].gohan[1].flag);
}

TEST_F(IslandVisit, ADislikedMealGivesOnePointSpoilsAndIsExplainedOnce) {
    // Both passes use the same player. The first stores that the explanation has been shown, so
    // the second must go without it, while visit sets the fondness back to 0.
    for (const bool explained : {true, false}) {
        visit(0);
        serve(disliked);
        close_result(player);
        EXPECT_EQ(player.stored().neko[cat].natsuki, 1);
        EXPECT_THAT(bubble(), AnyOf("警戒しているようだ･･･", "怖がっている･･･", "怯えているようだ･･･"));
        EXPECT_TRUE(player.sees("okoru2"));

        player.until_seen("esa_dame");
        EXPECT_TRUE(player.sees("nige2"));
        player.until_gone(the_cat);
        // Stops here on a mismatch, since the tap below needs the popup to be there.
        ASSERT_EQ(player.sees("kirai_pop"), explained);
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
        if (explained) player.tap("kirai_pop.back_btn");
        leave_after_cat(player);
        EXPECT_TRUE(player.stored().neko[cat].kiraigohan[1].flag);
    }
}

TEST_F(IslandVisit, TheCatsMoodAndItsWayOfLeavingFollowItsFondness) {
    struct Case {
        int percent;
        std::string pose, gait;
    };
    // The values lie close to where the behaviour changes: between 48 and 50 percent the cat goes
    // from fleeing to running, and between 90 and 92 from standing to sitting.
    for (const auto& [percent, pose, gait] : {Case{10, "okoru2", "nige2"},
                                              {48, "eat2", "nige2"},
                                              {50, "eat2", "run2"},
                                              {90, "stop2", "run2"},
                                              {92, "suwaru2", "run2"}}) {
        SCOPED_TRACE(percent);
        // The meal's points are taken off beforehand, so that the cat lands on the wanted share
        // after eating. With a limit of 100 and a meal worth 3, 48 percent starts at 45.
        visit(limit * percent / 100 - tables.natuki_pointArr[cat][1]);
        serve(1);
        close_result(player);
        // The mood holds for 94 frames after the result closes, and on the 95th the cat sets off.
        player->tick(4 * second - 2);
        EXPECT_TRUE(player.sees("neko_1." + pose));
        player->tick();
        EXPECT_TRUE(player.sees("neko_1." + gait));
    }
}

TEST_F(IslandVisit, WhatMayBeTouchedFollowsTheVisit) {
    arrive(player, area, cat, [&](SaveRecord& record) { meet(record, cat); });
    EXPECT_EQ(allowed(), "") << "the greeting";
    hear_greeting(player);
    EXPECT_EQ(allowed(), "dish fan menus notebook way_back cat camera");
    open_food_shop(player);
    EXPECT_EQ(allowed(), "dish fan menus way_back cat camera") << "the notebook waits for the shop";
    choose_food(player, 1);
    player.tap("koukan_pop.yes_btn");
    player.until_gone("gohan_pop");
    EXPECT_EQ(allowed(), "dish fan menus notebook way_back cat camera");

    fan_until_it_eats(player);
    // While the cat eats, the fan, the way back and the cat itself are refused. Closing the result
    // gives back only the way out, and the camera goes when the cat does.
    EXPECT_EQ(allowed(), "dish menus notebook camera");
    close_result(player);
    EXPECT_EQ(allowed(), "dish menus notebook way_back camera");
    player.until_gone(the_cat);
    EXPECT_EQ(allowed(), "dish menus notebook way_back");
    leave_after_cat(player);
}

TEST_F(IslandVisit, WithoutWindTheCatRunsOff) {
    visit(0);
    set_out_food(player, 1);
    fan_until_it_walks();
    player.until_seen("neko_1.stop2");
    // Counted from the cat's stop: it is restless by frame 119, still there at 238, and on the
    // 239th it gives up. The line changes and the area is emptied in that same frame.
    player->tick(5 * second - 1);
    EXPECT_EQ(bubble(), "ねこはそわそわしている");
    player->tick(5 * second - 1);
    EXPECT_EQ(player.stored().areas.cat_in(area), cat);
    player->tick();
    EXPECT_EQ(bubble(), farewell);
    EXPECT_EQ(player.stored().areas.cat_in(area), 0);
    EXPECT_EQ(allowed(), "dish menus notebook way_back cat camera") << "only the fan is refused";

    player.until_seen("esa_dame");
    player.until_gone("aogu");
    leave_after_cat(player);
    // The cat never ate, so its fondness is unchanged, but the food is used up all the same.
    EXPECT_EQ(player.stored().neko[cat].natsuki, 0);
    EXPECT_EQ(player.stored().mono[food_row][1], 0);
}

TEST_F(IslandVisit, TheCatWaitsWhileAnythingThatHoldsItIsOpen) {
    visit(0);
    set_out_food(player, 1);
    fan_until_it_walks();
    const auto expect_it_to_wait = [&](std::string_view why) {
        // Fifteen seconds is well past the ten or so after which an unfanned cat leaves, so a
        // clock that kept running would empty the area.
        player->tick(15 * second);
        EXPECT_EQ(player.stored().areas.cat_in(area), cat) << why;
    };

    player.tap("album_btn");
    // The settings are opened over the notebook and closed again. That must not let the cat go
    // while the notebook is still open beneath them.
    player.tap("settei_btn");
    player.tap("settei_back");
    expect_it_to_wait("the notebook, after the settings over it have closed");
    player.tap("album_pop.back_btn");

    player.tap(the_cat);
    expect_it_to_wait("its detail page");
    player.tap("syousai_pop.back_btn");

    player.tap("hudder.back_btn");
    expect_it_to_wait("the warning");
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    player.tap("map_keikoku.no_btn");
    fan_until_it_eats(player);
}

TEST_F(IslandVisit, ASuspendReturnsToTheVisitAsItWasLeft) {
    visit(0);
    open_food_shop(player);
    choose_food(player, liked);
    player->deactivate();
    // Ten minutes in milliseconds, far longer than the cat would wait if the time away counted.
    player->wait(10 * 60 * 1000);
    player->activate();
    // The buy dialog was open when the game was suspended, and it has to take its tap afterwards.
    player->tick(second);
    EXPECT_EQ(player->scene(), scenes::island);
    player.tap("koukan_pop.yes_btn");
    player.until_gone("gohan_pop");

    fan_until_it_walks();
    const stage::Point walking = cat_position();
    player->deactivate();
    player->wait(10 * 60 * 1000);
    player->activate();
    // Compared before another frame runs, so a difference could only come from the time away.
    EXPECT_EQ(cat_position(), walking);
    fan_until_it_eats(player);
}

TEST_F(IslandVisit, LeavingForfeitsTheFoodButNotTheCat) {
    visit(0);
    set_out_food(player, 1);
    player.tap("hudder.back_btn");
    player.tap("map_keikoku.yes_btn");
    player.until_scene(scenes::map);
    // The 100 paid for the food is not given back. On return the cat is still there and the prompt
    // for food is up again, with no fan.
    EXPECT_EQ(player.stored().okane, 900);

    enter_area(player, area);
    hear_greeting(player);
    EXPECT_TRUE(player.sees("gohan_coll"));
    EXPECT_FALSE(player.sees("aogu"));
}

TEST_F(IslandVisit, ABefriendingIsCelebratedAndItsToyAnnounced) {
    // One point short, so the liked meal overshoots. The total stops at the limit while the gain
    // still shows the food's full worth.
    visit(limit - 1);
    serve(liked);
    player.until_seen("gohan_tabeta");
    EXPECT_EQ(player.text("natuki_txt"), std::to_string(limit) + "/" + std::to_string(limit));
    EXPECT_EQ(player.text("up_txt"), "＋" + MyUtil::Han2Zen(tables.natuki_pointArr[cat][liked]))
        << "the food's worth, though only one point was missing";
    close_result(player);
    celebrate(player);
    player.sounds();
    player.tap("hudder.back_btn");
    // After the celebration the way back stays refused until the cat has begun to leave.
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound"));
    until_bubble(farewell);
    EXPECT_TRUE(player.sees("run2"));

    leave_after_cat(player);
    EXPECT_TRUE(player.sees("osirase_pop"));
    EXPECT_EQ(player.pro().nyuka[toy_row][master.omotya[1]], 1);
    // One friend from the finished tutorial and this one.
    EXPECT_EQ(player.stored().natukineko, 2);
}

TEST_F(IslandVisit, ABefriendingIsStoredWholeWhenTheResultOpens) {
    visit(limit - 1);
    // A disliked meal gives a single point, which is just what was missing.
    serve(disliked);
    player.until_seen("gohan_tabeta");
    // Killed before the result is closed, so the befriending must have been written in full by the
    // time it opened.
    player.kill_and_restart();

    const SaveRecord record = player.stored();
    EXPECT_TRUE(record.neko[cat].hazimete);
    EXPECT_EQ(record.neko[cat].natsuki, limit);
    // Month and day carry no leading zero, and the text ends in a space.
    EXPECT_THAT(record.neko[cat].zikan, testing::MatchesRegex("[0-9]{4}/[1-9][0-9]?/[1-9][0-9]? "));
    EXPECT_EQ(record.natukineko, 2);
    player.pass_title();
    // The announcement was never shown before the kill, so it has to come up on the map now.
    EXPECT_TRUE(player.sees("osirase_pop"));
}

TEST_F(IslandVisit, AFriendLeavesAGiftThatCanBeTakenOnceItGoes) {
    // The first cat is a friend already, from the tutorial that arrive marks as finished.
    arrive(player, 1, 1);
    hear_greeting(player);
    serve(1);
    player.tap("omiyage");
    // The gift can be seen but not yet taken, so the money is still the 1000 less the food's 100.
    EXPECT_EQ(player.pro().okane, 900);

    until_bubble(farewell);
    // A friend's meal opens no result, and the count of friends below stays at one.
    EXPECT_FALSE(player.sees("gohan_tabeta"));
    player.tap("omiyage");
    player.tap("omiyage_pop.back_btn");
    leave_after_cat(player);
    EXPECT_EQ(player.stored().okane, 900 + tables.sima_omiyagekin[1][1]);
    EXPECT_EQ(player.stored().natukineko, 1);
}

TEST_F(IslandVisit, AMealEndsInPhotoModeAndTheControlsComeBack) {
    visit(limit - 1);
    serve(1);
    // The result has to end photo mode by itself. Otherwise the frame would stay over the popups
    // and the controls.
    player.tap("camera_btn");
    player.until_seen("gohan_tabeta");
    EXPECT_FALSE(player.sees("camera_waku"));
    close_result(player);
    celebrate(player);
    EXPECT_FALSE(player.sees("camera_waku"));
    EXPECT_TRUE(player.sees("neko_hidariue"));
    leave_after_cat(player);
}

TEST_F(IslandVisit, EveryCatReachesTheDish) {
    for (int no = 1; no <= cat_count; ++no) {
        SCOPED_TRACE(no);
        // Spreads the cats over the areas in turn. With seven areas, cat 6 goes to area 7 and cat
        // 7 to area 1.
        arrive(player, no % area_count + 1, no, [&](SaveRecord& record) {
            meet(record, no);
            // The money is topped up for each cat, because the one player pays for a meal in every
            // pass and would run out.
            record.okane = 1000;
        });
        hear_greeting(player);
        serve(1);
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    }
}

}  // namespace
