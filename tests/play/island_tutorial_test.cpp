/*
 * Plays the tutorial from a new record to a usable map, whole and broken off at its checkpoints,
 * and looks closely at what it permits, shows and pays on the way. Most tests first play the
 * stretches before the one they are about and then act by hand. The sound log tells a refused tap
 * from an ignored one: reading it also empties it, so a test reads it once before the taps it
 * wants to judge.
 */
#include "play/island_play.h"
#include "play/online.h"

using namespace mewcrest;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest finds this through the enum's own namespace, so it stands outside the unnamed one,
// where that lookup would miss it. The names follow the enumerators' order, and at() throws if an
// enumerator is added without a name.
static void PrintTo(TutorialStretch stretch, std::ostream* out) {
    constexpr std::array names{"map_pages", "discovery", "first_food", "first_meal", "farewell", "last_words"};
    *out << names.at(static_cast<std::size_t>(stretch));
}

namespace {

// Stops before `end` itself: for first_food it plays map_pages and discovery, and leaves the
// registration popup open.
void play_up_to(Player& player, TutorialStretch end) {
    player.pass_title();
    for (int stretch = 0; stretch < static_cast<int>(end); ++stretch) {
        play_tutorial_stretch(player, static_cast<TutorialStretch>(stretch));
    }
}

/// The tutorial has left one friend behind, and the map and an area can be used.
void expect_a_working_game(Player& player) {
    // The figures are read from the stored record after a restart, so they show what was saved and
    // not what was in memory.
    player.close_and_restart();
    const SaveRecord record = player.stored();
    EXPECT_TRUE(record.tutEnd);
    // The 1000 at the start less 100 for the one food bought.
    EXPECT_EQ(record.okane, 900);
    EXPECT_EQ(record.natukineko, 1);
    EXPECT_TRUE(record.neko[1].hazimete);
    // The first cat's limit, reached by the meal's 3 points and the tutorial's bonus.
    EXPECT_EQ(record.neko[1].natsuki, 40);
    EXPECT_EQ(record.neko[1].deattakaisu, 1);
    EXPECT_EQ(record.nekoWord_now[1][1], 1);
    EXPECT_NE(record.neko[1].zikan, "???");
    EXPECT_EQ(static_cast<int>(record.konkai_nyuka), 0);

    player.pass_title();
    enter_area(player, 3);
}

TEST(IslandTutorial, ANewPlayerPlaysItThrough) {
    Player player;
    player.pass_title();
    play_tutorial(player);
    expect_a_working_game(player);
}

// The parameter is the stretch before which the game is killed, and from which it has to carry on.
class KilledBefore : public testing::TestWithParam<TutorialStretch> {};

TEST_P(KilledBefore, ItResumesThereAndEndsOnAWorkingMap) {
    Player player;
    play_up_to(player, GetParam());
    // Killed twice in a row, because resuming must not itself move the checkpoint on.
    for (int restart = 0; restart < 2; ++restart) {
        player.kill_and_restart();
        player.pass_title();
    }
    // The food is paid for within first_food, so a kill before that stretch still shows the full
    // sum and a later one shows it less 100. The comparison relies on the enumerators' order.
    EXPECT_EQ(player.text("hedder.syozi_money"), GetParam() <= TutorialStretch::first_food ? "１０００" : "９００");
    if (GetParam() == TutorialStretch::first_meal) {
        // The food bought before the kill has to be back in the dish.
        EXPECT_EQ(player.get<stage::Clip>("gohan_o.gohan").frame(), 1);
    }
    play_tutorial(player, GetParam());
    expect_a_working_game(player);
}

// map_pages is left out, since playing from there is what the test above does.
INSTANTIATE_TEST_SUITE_P(IslandTutorial, KilledBefore,
                         testing::Values(TutorialStretch::discovery, TutorialStretch::first_food,
                                         TutorialStretch::first_meal, TutorialStretch::farewell,
                                         TutorialStretch::last_words));

TEST(IslandTutorial, AllowsOneControlAtATime) {
    Player player;
    play_up_to(player, TutorialStretch::first_meal);
    read_tutorial(player);
    // Drops the sounds made so far, so that the checks below hear only their own tap.
    player.sounds();
    for (const char* refused : {"settei_btn", "osusume_btn", "hudder.back_btn", "camera_btn"}) {
        player.tap(refused);
        EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound")) << refused;
    }
    // Unlike the controls above, these give no warning either.
    for (const char* ignored : {"album_btn", "gohan_btn", "move_erea.neko_1"}) {
        player.tap(ignored);
        EXPECT_THAT(player.sounds(), IsEmpty()) << ignored;
    }

    player.tap("aogu");
    EXPECT_FALSE(player.sees("tut_yubi"));
    // One stroke was asked for and given. Once the smell is under way the fan is refused again
    // until the next pages have been read.
    player.until_seen("niou1");
    player.sounds();
    player.tap("aogu");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound"));

    read_tutorial(player);
    fan_until(
        player, [&] { return player.sees("neko_1.walk1"); }, "the cat to set off");
    // Half a minute without a stroke. On an ordinary visit the cat runs off after about ten
    // seconds without wind, but here it has to stay and still reach the dish.
    player->tick(24 * 30);
    fan_until_it_eats(player);
}

TEST(IslandTutorial, TheShopSellsOnlyTheFirstFoodAndCannotBeLeft) {
    Player player;
    play_up_to(player, TutorialStretch::first_food);
    name_the_cat(player);
    const stage::Container& popups = *player.get("tut_pop").parent();
    // A lower index stands further back, so the naming's memo must lie behind the tutorial's
    // panel.
    EXPECT_LT(popups.index_of(player.get("memo_pop")), popups.index_of(player.get("tut_pop")));
    read_tutorial(player);
    open_food_shop(player);

    player.sounds();
    player->tap(player.get("gohan_2.koukan_btn").stage_bounds().center());
    player.tap("gohan_pop.back_btn");
    choose_food(player, 1);
    player.tap("koukan_pop.no_btn");
    // Four taps leave three sounds. The first two taps give one warning between them, food 1 opens
    // its dialog, and the dialog's no_btn is refused with the second warning.
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound", "popOnSound", "keikokuSound"));
    EXPECT_TRUE(player.sees("koukan_pop"));
}

TEST(IslandTutorial, TappingWhereTheFingerPointsLeadsThroughItOnEveryDisplay) {
    service::Service service;
    struct Case {
        platform::Size screen;
        bool ads = false;
    };
    // The last case repeats the design's size with ads on, which go through the service.
    for (const auto& [screen, ads] :
         {Case{{640, 960}}, {{640, 1136}}, {{640, 1422}}, {{720, 960}}, {{640, 960}, true}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << (ads ? " with ads" : ""));
        drive::Options options;
        options.host.facts.screen = screen;
        Player player(ads ? online(service, options) : options);
        const auto follow_finger = [&] {
            player->tick(12);
            // The point is fixed in the finger's own coordinates and turned into stage ones, so
            // the tap goes wherever the display has put the finger. Nothing here names the control
            // that should lie beneath it.
            player->tap(player.get("tut_yubi").to_stage({-36, 20}));
        };

        play_up_to(player, TutorialStretch::first_food);
        name_the_cat(player);
        read_tutorial(player);
        for (const char* opened : {"gohan_pop", "koukan_pop", "aogu"}) {
            follow_finger();
            // Stops the test at the first miss, because the later taps depend on what this one
            // opened.
            ASSERT_TRUE(player.sees(opened)) << opened;
        }
        read_tutorial(player);
        follow_finger();
        read_tutorial(player);
        fan_until_it_eats(player);

        read_tutorial(player);
        player.tap("tut_keikoku.back_btn");
        close_result(player);
        celebrate(player);
        read_tutorial(player);
        // Here the finger has to lead out to the map, so the way back isn't tapped by name.
        follow_finger();
        player.until_scene(scenes::map);
    }
}

TEST(IslandTutorial, TheBonusFillsTheResultStepByStep) {
    Player player;
    play_up_to(player, TutorialStretch::farewell);
    const auto figures = [&] {
        return std::vector{player.text("up_txt"), player.text("_natuki"), player.text("natuki_txt")};
    };
    // From here the frames are counted exactly. The meal's own 3 points stand for 48 frames, the
    // gain jumps to 40 on the 49th, and the total follows within 48 more, stopping at the limit of
    // 40. The warning is up 24 frames later.
    read_tutorial(player);
    player->tick(48);
    EXPECT_THAT(figures(), ElementsAre("＋３", "3", "3/40"));
    player->tick(1);
    EXPECT_THAT(figures(), ElementsAre("＋４０", "40", "3/40"));
    player->tick(48);
    EXPECT_THAT(figures(), ElementsAre("＋４０", "40", "40/40"));
    EXPECT_FALSE(player.sees("gohan_tabeta.back_btn"));
    player->tick(24);
    EXPECT_TRUE(player.sees("tut_keikoku"));
}

TEST(IslandTutorial, EachPopupsAdShowsOnlyWhileNothingIsInFrontOfThePopup) {
    service::Service service;
    Player player(online(service));
    // The footer's ad is counted throughout, so the expected number is one more than the popup's
    // own. The wait and the 20 frames let the front clip arrive before counting.
    const auto expect_ads = [&](std::size_t besides_the_footer, const char* front) {
        player.until_seen(front);
        player->tick(20);
        EXPECT_EQ(ad_places(player).size(), 1 + besides_the_footer) << front;
    };

    play_up_to(player, TutorialStretch::first_food);
    expect_ads(1, "touroku_pop");
    player.tap("coll_name");
    expect_ads(0, "input_pop");
    player.tap("decide_btn");
    player.tap("ok_btn");
    // Counted straight away, without the helper's wait, to catch the moment before the closing
    // keyboard is gone.
    EXPECT_EQ(ad_places(player).size(), 1U) << "the keyboard is still closing";
    expect_ads(1, "kakunin_pop");
    player.tap("kakunin_pop.back_btn");
    expect_ads(0, "tut_pop");

    read_tutorial(player);
    open_food_shop(player);
    choose_food(player, 1);
    expect_ads(1, "koukan_pop");
    player.tap("koukan_pop.yes_btn");
    expect_ads(0, "tut_pop");

    play_tutorial_stretch(player, TutorialStretch::first_meal);
    expect_ads(1, "gohan_tabeta");
    expect_ads(0, "tut_pop");
    read_tutorial(player);
    // With the page read, the result is in front again and its ad returns, until the warning
    // covers it.
    expect_ads(1, "gohan_tabeta");
    expect_ads(0, "tut_keikoku");
    player.tap("tut_keikoku.back_btn");
    expect_ads(1, "gohan_tabeta");
    close_result(player);
    expect_ads(0, "natuita_fan");
    expect_ads(1, "natuita_pop");
    celebrate(player);
    expect_ads(0, "tut_pop");
}

TEST(IslandTutorial, EveryPageFitsItsPanel) {
    Player player;
    for (int page = 4; page <= 13; ++page) {
        stage::Clip& sheet = player.main().add_symbol("tut_page" + std::to_string(page));
        EXPECT_THAT(player.overflowing_texts(), IsEmpty()) << page;
        // Taken off before the next page is added, so a text reported as too long belongs to the
        // page named.
        sheet.remove();
    }
}

}  // namespace
