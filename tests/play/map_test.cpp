/*
 * Drives the map scene through a simulated player and checks what is shown, heard, stored, shared
 * and notified. Most tests prepare a SaveRecord through arrive, which restarts the game and passes
 * the title, and then tap named nodes or let time run. Time runs in frames through tick and in
 * milliseconds through wait, and several tests pin a change to one frame by checking on both sides
 * of a single tick. pro() gives the live state and stored() the saved record, so a check on one
 * says nothing about the other. The ad tests have a fixture of their own, because their player
 * must be built on a service.
 */
#include "lib/plaza_clock.h"
#include "lib/world_time.h"
#include "play/online.h"

namespace mewcrest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counted in frames. The tests that speak of ten seconds wait these 240, which makes 24 frames a
// second.
constexpr Frames retry_time = 240;

// Tells whether the tip of the tutorial's finger lies on the node at the path. Comparing the two
// positions would not do, since the finger stands beside what it points at.
bool finger_is_on(Player& player, std::string_view path) {
    // The tip is given in the finger's own coordinates and turned into stage coordinates below, so
    // the check follows the finger wherever it has been moved.
    constexpr stage::Point tip{-36, 20};
    return player.get(path).covers(player.get("tut_yubi").to_stage(tip));
}

// GoogleTest builds a new fixture for each test, so a test that does not call arrive begins as a
// new player with the tutorial ahead.
class Map : public testing::Test {
protected:
    /// Goes to the map as a player who has finished the tutorial, on a record changed further by `change`.
    void arrive(const std::function<void(SaveRecord&)>& change = [](SaveRecord&) {}) {
        // The change runs last and can therefore override both the finished tutorial and the
        // vacant areas. With the areas emptied first, the pins a test finds come from its own
        // placements or from a roll.
        player.restart_with([&](SaveRecord& record) {
            finish_tutorial(record);
            record.areas = Occupancy::vacant();
            change(record);
        });
        player.pass_title();
    }

    /// Comes back to the map as if from another scene. Returns on the frame it starts.
    void come_back() {
        // Asks the scene controller directly, with no other scene in between to alter the record.
        // Tests count frames from the return of this method, so it must not tick any further.
        player.main().sceneController.toScene(scenes::map);
        player.until([this] { return player->scene() == scenes::map; }, "the map");
    }

    std::vector<std::string> sounds_of_tap(std::string_view path) {
        // Reading the sounds also clears them. This first call drops what earlier steps left
        // behind, so the result holds what the tap itself caused.
        player.sounds();
        player.tap(path);
        return player.sounds();
    }

    /// The symbol of each area's pin, empty where there is none.
    std::vector<std::string> pins() {
        std::vector<std::string> symbols;
        // Areas count from 1 and the vector from 0, so the pin of area 7 is at index 6. Unseen
        // pins still take up an entry, which keeps the later ones in place.
        for (int area = 1; area <= area_count; ++area) {
            const std::string pin = "ereaicon" + std::to_string(area);
            symbols.push_back(player.sees(pin) ? player.get<stage::Clip>(pin).symbol().name : "");
        }
        return symbols;
    }
    // Takes the blanks from the number of areas: one symbol and six blanks give 7 - 6 = 1.
    int pin_count() { return area_count - static_cast<int>(std::ranges::count(pins(), "")); }

    void expect_locked_controls() {
        for (const char* control :
             {"stage2_btn", "stage7_btn", "syukaizyo_btn", "settei_btn", "osusume_btn", "situmon_btn"}) {
            EXPECT_THAT(sounds_of_tap(control), ElementsAre("keikokuSound")) << control;
        }
        // The album button is checked apart because it must stay silent, where the controls above
        // answer with keikokuSound.
        EXPECT_THAT(sounds_of_tap("album_btn"), IsEmpty());
    }

    Player player;
};

// Starts without arrive, because the record has to be one in which the tutorial is still to come.
TEST_F(Map, ANewPlayerIsLedToTheFirstArea) {
    player.pass_title();
    EXPECT_THAT(pins(), ElementsAre("nekoIru", "", "", "", "", "", ""));
    // Pages 1 and 2 offer the next button and page 3 the exit button. The tap follows the same
    // rule, so the third pass leaves the popup.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(player.sees("tut_page" + std::to_string(page)));
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
        EXPECT_EQ(player.sees("tut_pop.next_btn"), page < 3);
        EXPECT_EQ(player.sees("tut_pop.exit_btn"), page == 3);
        player.tap(page < 3 ? "tut_pop.next_btn" : "tut_pop.exit_btn");
    }
    EXPECT_TRUE(finger_is_on(player, "stage1_btn"));
    expect_locked_controls();
    EXPECT_EQ(player.get("stage2_btn").brightness, -0.3);

    player.tap("stage1_btn");
    // The way back is refused here, so the finger on the next button shows the one step that leads
    // on.
    EXPECT_THAT(sounds_of_tap("simain_pop.back_btn"), ElementsAre("keikokuSound"));
    EXPECT_TRUE(finger_is_on(player, "simain_pop.next_btn"));
}

TEST_F(Map, TheTutorialsSecondHalfKeepsEveryAreaShutUntilItsLastWordIsGone) {
    // The change comes after finish_tutorial, so this takes back a single flag and leaves the rest
    // of the finished tutorial as it was.
    arrive([](SaveRecord& record) { record.tutEnd = false; });
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    EXPECT_EQ(player.get("stage1_btn").brightness, -0.3);
    player.tap("tut_setumei.back_btn");
    player.until_gone("tut_setumei");
    // The areas brighten before they open. Brightness 0 does not mean that a tap is accepted, as
    // the refusal on the next line shows.
    for (const char* area : {"stage1_btn", "stage2_btn"}) EXPECT_EQ(player.get(area).brightness, 0) << area;
    EXPECT_THAT(sounds_of_tap("stage1_btn"), ElementsAre("keikokuSound"));
    EXPECT_FALSE(player.sees("simain_pop"));
    expect_locked_controls();

    // After these 71 frames the popup still shows and the flag is still unset. The single tick
    // further down changes that, so the end of the tutorial is fixed to the frame.
    player->tick(12 + 48 + 11);
    EXPECT_TRUE(player.sees("tutsp_pop"));
    EXPECT_FALSE(player.pro().tutEnd);
    player->tick();
    EXPECT_TRUE(player.pro().tutEnd);
    // The areas began vacant, so a pin here means that cats have been seated by the time the
    // tutorial ends.
    EXPECT_GT(pin_count(), 0);
    EXPECT_THAT(sounds_of_tap("stage1_btn"), ElementsAre("popOnSound"));

    // The flag was set in the live state above. Deactivating the game must carry it into the
    // stored record.
    player->deactivate();
    EXPECT_TRUE(player.stored().tutEnd);
}

TEST_F(Map, EachAreaTellsOfItselfUnderAHeaderThatStillWorks) {
    arrive();
    for (int area = 1; area <= area_count; ++area) {
        player.tap("stage" + std::to_string(area) + "_btn");
        // The popup may put more around the profile text, so the table entry is looked for as a
        // part of it.
        EXPECT_THAT(player.text("simain_pop.setumei"), HasSubstr(player.pro().tables.prof[area][3]));
        EXPECT_EQ(player.get<stage::Clip>("stage_icon").frame(), area);
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
        EXPECT_FALSE(player->at("album_btn"));
        // The settings open and close over the area's popup, which has to be there still for the
        // back button that follows.
        player.tap("settei_btn");
        player.tap("settei_back");
        player.tap("simain_pop.back_btn");
        // The popup must have left the screen before the next pass taps another area's button.
        player.until_gone("simain_pop");
    }
}

TEST_F(Map, PinsShowHowWellEachCatIsKnownAndOnlyKnownOnesBlink) {
    // Cat 1 is a friend once the tutorial is finished, cat 2 is met here and cat 3 stays unknown.
    // Areas 1, 4 and 7 thus show the three kinds of pin: nekoIru without a number, nekoMitakoto2
    // and nekoNatuiteiru1.
    arrive([](SaveRecord& record) {
        meet(record, 2);
        record.areas.place(1, 3);
        record.areas.place(4, 2);
        record.areas.place(7, 1);
    });
    EXPECT_THAT(pins(), ElementsAre("nekoIru", "", "", "nekoMitakoto2", "", "", "nekoNatuiteiru1"));

    const auto& known = player.get<stage::Clip>("ereaicon4");
    // The pin is still at full brightness on frame 12 and dark one tick later. The unknown cat's
    // pin is read at that same moment, so its 0 shows that it does not blink along.
    player.until([&] { return known.frame() == 12; }, "the blink");
    EXPECT_EQ(known.brightness, 0);
    player->tick();
    EXPECT_EQ(known.brightness, -0.3);
    EXPECT_EQ(player.get("ereaicon1").brightness, 0);
}

TEST_F(Map, ATapAnywhereOnAPinOpensItsArea) {
    arrive();
    for (int area = 1; area <= area_count; ++area) {
        // The table holds the pin's own point. Tapping 30 to either side and 20 above, and then 30
        // below, tries the edges of the touch area by coordinates, where a tap by name would not.
        const auto [x, y] = player.pro().tables.iconArr[area];
        for (const stage::Point point : {stage::Point{x - 30, y - 20}, {x + 30, y - 20}, {x, y + 30}}) {
            player->tap(point);
            EXPECT_EQ(player.get<stage::Clip>("stage_icon").frame(), area);
            player.tap("simain_pop.back_btn");
            player.until_gone("simain_pop");
        }
    }
}

TEST_F(Map, CatsAreRolledOnlyOnComingBackAfterFiveMinutes) {
    // No roll seats the last cat this early.
    arrive([](SaveRecord& record) { record.areas.place(7, cat_count); });
    // Four and a half minutes fall short of the five, so this return must keep the cat. The minute
    // after it passes the mark, but while the player stays on the map nothing is rolled, even when
    // the retry time has run as well.
    player->wait(4.5 * minute_ms);
    come_back();
    player->wait(minute_ms);
    player->tick(retry_time);
    EXPECT_EQ(player.pro().areas().cat_in(7), cat_count);

    come_back();
    // Area 0 means that the cat sits nowhere. As a roll cannot seat the last cat this early, its
    // absence proves that one took place.
    EXPECT_EQ(player.pro().areas().area_of(cat_count), 0);
    EXPECT_EQ(pin_count(), player.pro().areas().count());
    // A roll also sets the next due moment, or each return from here on would roll again.
    EXPECT_FALSE(player.pro().roll_due());
}

// Pins down the boundary: one unit before the mark there is no roll, and exactly on it there is.
TEST_F(Map, LeavingOnTheMarkRollsAndAMomentBeforeItDoesNot) {
    for (const auto& [before_mark, rolls] : {std::pair{1.0, false}, {0.0, true}}) {
        arrive([](SaveRecord& record) { record.areas.place(7, cat_count); });
        Pro& pro = player.pro();
        const double arrived = pro.five_time;
        player.main().sceneController.toScene(scenes::map);
        // five_time changes when the map is left. Waiting for that change gives the moment against
        // which the mark can be placed.
        player.until([&] { return pro.five_time != arrived; }, "the moment the map is left");
        // The mark is moved between leaving and arriving, when five_time is known and the
        // comparison is still to come. An offset of 1 puts the mark just after the departure, and
        // 0 puts it on the same moment.
        pro.five_time_meyasu = pro.five_time + before_mark;
        player.until([&] { return player->scene() == scenes::map; }, "the map");
        EXPECT_EQ(pro.areas().cat_in(7) != cat_count, rolls) << before_mark;
    }
}

TEST_F(Map, AnEmptyIslandIsRolledAgainAfterTenSecondsButOnlyOnce) {
    arrive();
    come_back();
    // come_back returned on the map's first frame, so the retry is due on tick 240. The island is
    // empty after 239 ticks and has cats after one more.
    player->tick(retry_time - 1);
    EXPECT_EQ(pin_count(), 0);
    player->tick();
    EXPECT_GT(pin_count(), 0);

    // With every early cat in the plaza the retry finds nobody.
    arrive([](SaveRecord& record) {
        for (int cat = 1; cat <= 3; ++cat) record.deruArr.add({.no = cat});
    });
    player->tick(retry_time);
    // With these cats free again, another retry could seat them. Two more periods without a pin
    // show that the first retry, though it found nobody, was the last.
    for (int cat = 1; cat <= 3; ++cat) player.pro().deruArr.remove(cat);
    player->tick(2 * retry_time);
    EXPECT_EQ(pin_count(), 0);
}

TEST_F(Map, ACatToWinJoinsAnIslandOfFriendsAfterTenSeconds) {
    // Cat 1 is already a friend, so the island is occupied but has nobody left to win. The retry
    // must then add a cat, not only fill an empty island.
    arrive([](SaveRecord& record) { record.areas.place(7, 1); });
    come_back();
    player->tick(retry_time - 1);
    EXPECT_EQ(pin_count(), 1);
    player->tick();
    EXPECT_THAT(pins(), Contains("nekoIru"));
}

/// Places toy 1 so that it is sure to call cat 1.
void place_calling_toy(Pro& pro) {
    pro.place_toy(1, 1, {300, 500});
    // The draw itself still happens, but with the same value in each entry it cannot matter which
    // one comes up. The line below does the same for the second draw.
    pro.omotya_yobi[1] = {OneBased<int>::filled(call_list_length, 1)};
    pro.deru_denai = {OneBased<int>::filled(coin_count, 1)};
}

TEST_F(Map, AToyCallsACatOutOfItsAreaAndTheEntranceShowsIt) {
    // Cat 1 starts in area 2 so that the call has to take it from there. Cat 2 has not been met,
    // so area 1 keeps the plain nekoIru pin throughout.
    arrive([](SaveRecord& record) {
        record.areas.place(1, 2);
        record.areas.place(2, 1);
    });
    EXPECT_FALSE(player.sees("omotya_settizumi"));
    Pro& pro = player.pro();
    place_calling_toy(pro);
    come_back();
    EXPECT_TRUE(player.sees("omotya_settizumi"));
    EXPECT_FALSE(player.sees("neko_iru"));

    // call_time is a moment and wait takes a span, so the present time is subtracted. The extra
    // tick gives the map a frame in which to act on the call.
    player->wait(call_time(pro.tables, *pro.setti_omotya.begin()) - player.main().now());
    player->tick();
    EXPECT_TRUE(player.sees("neko_iru"));
    EXPECT_THAT(pins(), ElementsAre("nekoIru", "", "", "", "", "", ""));

    *pro.deruArr.begin() = {.no = 1, .time = player.main().now(), .flag = true};
    // The visit has just been rewritten to begin now, so the ten minutes run from a known start
    // and not from what the call produced.
    player->wait(10 * minute_ms);
    player->tick();
    EXPECT_FALSE(player.sees("neko_iru"));
}

TEST_F(Map, LeavingSchedulesThreeNotificationsAndTheSightingComesTrue) {
    // The capture is evaluated before arrive restarts the game, so the time is read from the game
    // that is still running.
    arrive([now = player.main().now()](SaveRecord& record) {
        meet(record, 2);
        record.saigono_kidou = now;
    });
    Pro& pro = player.pro();
    place_calling_toy(pro);
    // Reading the events clears them, so the notes collected below come from this one
    // deactivation.
    player.events("notify");
    player->deactivate();

    const std::vector<host::Event> notes = player.events("notify");
    ASSERT_EQ(notes.size(), 3U);
    // The areas for the next visit are settled and stored on leaving. The first note announces one
    // of them, and the pin checked after the return has to agree with it.
    const int area = player.stored().predicted_areas.area_of(2);
    ASSERT_NE(area, 0);
    EXPECT_EQ(notes[0].text("body"), pro.tables.erea_nameArr[area] + "で" + pro.neko[2].name + "をみかけました");
    EXPECT_EQ(notes[1].text("body"), "広場に落し物がいっぱいです！");
    EXPECT_EQ(notes[2].text("body"), "広場にねこが来ました");
    // The field must hold an int. std::get throws on another type, so a changed type fails the
    // test too.
    const auto delay = [&](int note) { return std::get<int>(notes[note].fields.at("delay")); };
    // The delays are in seconds: 2400 are the 40 minutes waited below. The second grows by 1800
    // for each free floor spot, so two free spots give 3600.
    EXPECT_EQ(delay(0), 2400);
    EXPECT_EQ(delay(1), (floor_spots - pro.omiyage_kioku.count()) * 1800);
    // The table gives minutes, and one more minute is added: an entry of 5 makes 5 * 60 + 60 =
    // 360. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(delay(2), pro.tables.hiroba_mati[1] * 60 + 60, 1);

    player->wait(40 * minute_ms);
    player->activate();
    EXPECT_FALSE(player.events("cancel_notifications").empty());
    player.pass_title();
    EXPECT_EQ(pins()[area - 1], "nekoMitakoto2");

    player.tap("settei_btn");
    // Turns notifications off, so the next deactivation must send none.
    player.tap("settei_push");
    player->deactivate();
    EXPECT_THAT(player.events("notify"), IsEmpty());
}

TEST_F(Map, NewStockIsAnnouncedOnceAndPutsOffTheReviewPrompt) {
    arrive([](SaveRecord& record) {
        // Together with cat 1 this makes two friends, enough for the review prompt. Its absence in
        // this session is therefore due to the announcement.
        befriend(record, 2);
        record.konkai_nyukaType = toy_row;
        record.konkai_nyuka = 3;
    });
    const std::string toy = player.pro().tables.monolistArr[toy_row][3];
    EXPECT_THAT(player.text("osirase_pop.setumei"), HasSubstr(toy));
    EXPECT_EQ(player.get<stage::Clip>("omotya_gohan").frame(), 3);
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    player.tap("osirase_pop.twitter_btn");
    EXPECT_THAT(player.events("share").at(0).text("text"), HasSubstr(toy + "を入荷したよ！"));
    player->tick(12);
    player.tap("osirase_pop.back_btn");
    player.until_gone("osirase_pop");
    EXPECT_FALSE(player.sees("review_pop"));

    player.close_and_restart();
    player.pass_title();
    // The announced item is now marked in nyuka under the same row and number, and the
    // announcement does not come back after a restart. This clears the way for the prompt.
    EXPECT_EQ(player.pro().nyuka[toy_row][3], 1);
    EXPECT_FALSE(player.sees("osirase_pop"));
    player.until_seen("review_pop");
}

TEST_F(Map, TheReviewPromptWaitsForTwoFriendsAndEitherAnswerEndsIt) {
    // A finished tutorial brings one friend, one short of what the prompt needs.
    arrive();
    player->tick(12);
    EXPECT_FALSE(player.sees("review_pop"));

    for (const char* answer : {"review_pop.back_btn", "review_pop.review_btn"}) {
        arrive([](SaveRecord& record) {
            befriend(record, 2);
            // Both flags are cleared so that the two answers are tried from the same state.
            record.review = record.reviewPop = false;
        });
        player.tap(answer);
        come_back();
        player->tick(12);
        EXPECT_FALSE(player.sees("review_pop")) << answer;
        // Closing the prompt counts as an answer as well: either button sets both flags.
        EXPECT_TRUE(player.stored().review && player.stored().reviewPop) << answer;
    }
}

TEST_F(Map, TheSettingsSwitchTheSoundAndOpenTheReviewPageOnce) {
    arrive();
    player.tap("settei_btn");
    player->tick(14);
    // Comes while the panel is still opening and must be ignored, so the panel is still there 20
    // frames later.
    player->tap("settei_back");
    player->tick(20);
    ASSERT_TRUE(player.sees("settei_te")) << "it closes only once it stands";

    player.tap("settei_sound");
    EXPECT_THAT(sounds_of_tap("settei_review"), ElementsAre("popOffSound"));
    EXPECT_THAT(sounds_of_tap("settei_review"), ElementsAre("reviewAto"));
    // Neither change has been stored so far. The tap on settei_push stores the record and takes
    // them along, as all three rows show after the kill.
    EXPECT_FALSE(player.stored().soundNg || player.stored().review);
    player.tap("settei_push");
    EXPECT_TRUE(player.stored().pushNg);

    player.kill_and_restart();
    player.pass_title();
    for (const host::Event& sound : player.events("sound")) EXPECT_EQ(std::get<double>(sound.fields.at("volume")), 0);
    player.tap("settei_btn");
    for (const char* row : {"settei_sound", "settei_push", "settei_review"}) {
        EXPECT_EQ(player.get<stage::Clip>(row).frame(), 2) << row;
    }
}

TEST(MapOnIOS, TheSettingsHaveNoNotificationRow) {
    // The platform has to be known when the player is built, so this test cannot use the fixture.
    Player player({.host = {.facts = {.maker = "iOS"}}});
    player.restart_with(finish_tutorial);
    player.pass_title();
    player.tap("settei_btn");
    EXPECT_FALSE(player.sees("settei_push") || player.sees("push_waku"));
    // The distance between the remaining rows is fixed, so that leaving out the notification row
    // cannot shift one without the other.
    EXPECT_EQ(player.get("settei_sound").y, player.get("settei_review").y - 177);
}

TEST(MapOnTallScreens, TheBarsAndTheirPanelsMoveOutByHalfTheExtraHeightRoundedUp) {
    // The stage is 640 by 960. A screen of 640 by 1136 has 176 extra, half of which is 88. One of
    // 1080 by 1920 scales to a height of 1137.8, and half of the extra 177.8 is 88.9, rounded up
    // to 89.
    for (const auto& [screen, margin] : {std::pair{platform::Size{640, 1136}, 88}, {{1080, 1920}, 89}}) {
        Player player({.host = {.facts = {.screen = screen}}});
        player.restart_with(finish_tutorial);
        player.pass_title();
        EXPECT_EQ(player.get("hedder").y, -margin);
        EXPECT_EQ(player.get("hudder").y, margin);
        player.tap("settei_btn");
        EXPECT_EQ(player.get("settei_te").y, 7.75 - margin);
    }
}

TEST_F(Map, ClosingTheGameBehindTheCurtainKeepsWhatTheMapBrought) {
    arrive([](SaveRecord& record) {
        record.konkai_nyukaType = toy_row;
        record.konkai_nyuka = 3;
    });
    player.tap("osirase_pop.back_btn");
    player.tap("stage1_btn");
    player.tap("simain_pop.next_btn");
    // Three frames into the change of scene, the game is closed between the map and the area. What
    // the map announced must be stored even then.
    player->tick(3);
    player.close_and_restart();
    EXPECT_EQ(player.stored().nyuka[toy_row][3], 1);
}

TEST_F(Map, TheHelpScrollsToAllTenAnswersAndADragOpensNone) {
    arrive();
    player.tap("situmon_btn");
    const auto& rows = player.get<stage::Container>("situmon_pop._container").children();
    ASSERT_EQ(rows.size(), 10U);
    for (int no = 1; no <= 10; ++no) {
        // Five answers can be tapped without scrolling. The drag starts on the list itself, and
        // after 48 frames for it to settle no answer may have opened.
        if (no == 6) {
            player.drag({320, 700}, {320, 300});
            player->tick(48);
            EXPECT_FALSE(player.sees("situmon_ue"));
        }
        // The row's place on the stage is worked out at this moment, so it takes the scrolling
        // into account.
        player->tap(rows[no - 1]->to_stage());
        EXPECT_EQ(player.text("situmon_ue.situmon"), player.pro().tables.situmonArr[no]);
        EXPECT_TRUE(player.sees("help_answer" + std::to_string(no)));
        EXPECT_EQ(player.sees("situmon_ue.koban"), no == 3);
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());

        player.sounds();
        // The button belongs to the list underneath, so it is taken from there. While an answer is
        // open it must refuse the tap.
        player->tap(player.get<stage::Container>("situmon_pop").child("back_btn").to_stage());
        EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound"));
        player.tap("situmon_ue.back_btn");
    }
    player.tap("situmon_pop.back_btn");
    EXPECT_FALSE(player.sees("situmon_pop"));
}

/// The widths of the ads tell them apart.
class MapWithAds : public testing::Test {
protected:
    static constexpr double wide = 150;
    static constexpr double feed = 480;
    static constexpr double rectangle = 450;
    static constexpr double small_rectangle = 300;

    /// The ads above the footer banner, once whatever moves has come to rest.
    std::vector<double> ads() {
        player->tick(24);
        std::vector<double> widths;
        for (const platform::Rect& place : ad_places(player)) {
            // The footer banner is as wide as the stage, so comparing widths leaves it out.
            if (place.width < Hub::stageWidth) widths.push_back(place.width);
        }
        return widths;
    }
    std::vector<double> ads_after(std::string_view button) {
        player.tap(button);
        return ads();
    }

    // Must stay above the player, which is built from it. Members are created in this order and
    // destroyed in reverse, so the service outlives its player.
    service::Service service;
    Player player{online(service)};
};

TEST_F(MapWithAds, TheWideBannerGivesWayToEveryPopupAndItsOwnAd) {
    player.restart_with([](SaveRecord& record) {
        finish_tutorial(record);
        record.konkai_nyukaType = toy_row;
        record.konkai_nyuka = 3;
    });
    player.pass_title();
    EXPECT_THAT(ads(), ElementsAre(rectangle));

    // The rows form one walk, each starting where the one before ended. Closing the settings
    // brings back the ad of whatever lies beneath: feed over an area's popup, wide over the bare
    // map and none over the notebook.
    const std::vector<std::pair<const char*, std::vector<double>>> taps{{"osirase_pop.back_btn", {wide}},
                                                                        {"syukaizyo_btn", {small_rectangle}},
                                                                        {"hirobain_pop.no_btn", {wide}},
                                                                        {"situmon_btn", {}},
                                                                        {"situmon_pop.back_btn", {wide}},
                                                                        {"settei_btn", {}},
                                                                        {"settei_back", {wide}},
                                                                        {"stage2_btn", {feed}},
                                                                        {"settei_btn", {}},
                                                                        {"settei_back", {feed}},
                                                                        {"simain_pop.back_btn", {wide}},
                                                                        {"album_btn", {}},
                                                                        {"settei_btn", {}},
                                                                        {"settei_back", {}}};
    for (const auto& [button, expected] : taps) EXPECT_EQ(ads_after(button), expected) << button;

    // The notebook finishes closing behind the settings.
    player.tap("album_main.back_btn");
    // The notebook is still closing when the settings open. Its end must not bring the banner back
    // until they are closed too.
    EXPECT_THAT(ads_after("settei_btn"), IsEmpty());
    EXPECT_THAT(ads_after("settei_back"), ElementsAre(wide));
}

TEST_F(MapWithAds, OnlyAskingForAReviewOpensItsPageAndLeavesTheBannerOff) {
    for (const bool reviews : {false, true}) {
        player.restart_with([](SaveRecord& record) {
            finish_tutorial(record);
            befriend(record, 2);
        });
        player.pass_title();
        EXPECT_THAT(ads(), IsEmpty());
        // Declining brings the banner back, so the list is not empty when reviews is false. Asking
        // for a review leaves it empty.
        EXPECT_EQ(ads_after(reviews ? "review_pop.review_btn" : "review_pop.back_btn").empty(), reviews);
        const std::vector<host::Event> pages = player.events("open_url");
        ASSERT_EQ(pages.size(), reviews ? 1U : 0U);
        if (reviews) {
            EXPECT_EQ(pages[0].text("url"), "http://" + service.host() + "/api_v1/review.php?app_id=7");
        }
    }
}

TEST_F(MapWithAds, AQuickPlayerNeverFindsButtonsUnderTheAreaPopupsAd) {
    player.restart_with([](SaveRecord& record) {
        finish_tutorial(record);
        befriend(record, 2);
    });
    player.pass_title();
    // The area is opened before the review prompt has come up. The prompt must then stay away, or
    // its buttons could end up under the feed ad.
    player.tap("stage3_btn");
    EXPECT_THAT(ads_after("settei_btn"), IsEmpty());
    EXPECT_FALSE(player.sees("review_pop"));
    EXPECT_THAT(ads_after("settei_back"), ElementsAre(feed));
}

TEST_F(MapWithAds, TheTutorialMakesRoomForThem) {
    player.pass_title();
    EXPECT_THAT(ads(), ElementsAre(wide));
    for (const platform::Rect& ad : ad_places(player)) {
        EXPECT_TRUE(ad.intersected(player.get("tut_pop._main").stage_bounds()).empty());
    }
    // Two taps on next and one on exit lead through the three pages to the first area.
    for (const char* button : {"tut_pop.next_btn", "tut_pop.next_btn", "tut_pop.exit_btn"}) player.tap(button);
    EXPECT_THAT(ads_after("stage1_btn"), ElementsAre(feed));
    EXPECT_TRUE(finger_is_on(player, "simain_pop.next_btn"));
}

}  // namespace
}  // namespace mewcrest
