/*
 * Starts the game in a simulated device and checks the way to the title scene, the title itself,
 * and what being suspended does. Each test builds a Player, steers it with taps, frames and
 * waiting, and then looks at the stage, the stored record or the host's events. A restart within a
 * test shows what has survived in the record. The events are handed out once, so an earlier call
 * to events() changes what a later one returns.
 */
#include <set>

#include "game/cats/neko.h"
#include "play/online.h"
#include "play/player.h"

namespace {

using namespace mewcrest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A screen taller than 2:3 keeps the width of 640 and gains height: 1080x1920 gives 640 * 1920 /
// 1080 = 1137.8, cut to 1137. A wider one keeps the height of 960 and gains width: 768x1024 gives
// 960 * 768 / 1024 = 720. On Windows the display stays at 640x960 even for the tall screen.
TEST(StartUp, TheDisplayFollowsTheScreenExceptOnWindows) {
    const std::vector<std::tuple<platform::Size, std::string, platform::Size>> cases{
        {{200, 300}, "Linux", {640, 960}},
        {{768, 1024}, "Linux", {720, 960}},
        {{640, 1136}, "Linux", {640, 1136}},
        {{1080, 1920}, "Linux", {640, 1137}},
        {{1080, 1920}, "Windows 7", {640, 960}}};
    for (const auto& [screen, os, display] : cases) {
        Player player({.host = {.facts = {.os = os, .screen = screen}}});
        EXPECT_EQ((platform::Size{player.main().displayWidth, player.main().displayHeight}), display);
        player.until_scene(scenes::title);
        // The button moves down by half of the extra height. For a display height of 1137 that is
        // 800 + 178 / 2 = 889.
        EXPECT_EQ(player.get("start_btn").y, 800 + (display.height - 959) / 2);
    }
}

// The hub is a singleton: constructing another throws, and getInstance() must still return the
// first one afterwards.
TEST(StartUp, ASecondHubStartsNothing) {
    Player player;
    EXPECT_THROW(Main(player->host.stage, {}), std::logic_error);
    EXPECT_EQ(&Main::getInstance(), &player.main());
}

TEST(StartUp, AsksTheServiceInTheOrderOfItsSteps) {
    service::Service service;
    Player player(online(service));
    std::vector<std::string> asked;
    for (const host::Event& request : player.events("request")) asked.push_back(request.text("url"));
    // ElementsAre fixes the number of requests as well as their order, while HasSubstr leaves the
    // host and the query open.
    EXPECT_THAT(asked, ElementsAre(HasSubstr("/api_v1/ad_ng_list.php?"), HasSubstr("/app_cm/300x250_disp_ver2.php?"),
                                   HasSubstr("_600_500.php?"), HasSubstr("_fotter.php?"), HasSubstr("/install/")));
}

TEST(StartUp, ARestartChangesNothingInTheRecord) {
    Player player;
    player.until_scene(scenes::title);
    const std::string first = player.data.read("mewcrest.json");
    // The game gets no deactivation before it is killed, so the comparison covers only what
    // start-up and the title have written by themselves.
    player.kill_and_restart();
    player.until_scene(scenes::title);
    EXPECT_EQ(player.data.read("mewcrest.json"), first);
    EXPECT_EQ(player.stored().omiyage_kioku.count(), 3);
}

TEST(Title, ThePushNoticeGuardsTheStartAndComesUntilItHasBeenClosed) {
    Player player;
    // The notice has not been closed yet, so it has to come again after this restart.
    player.kill_and_restart();
    player.until_scene(scenes::title);
    EXPECT_THAT(player.sounds(), ElementsAre("TitleSound"));
    EXPECT_THAT(player->find("Neko"), IsEmpty());  // No cat has been met yet.
    EXPECT_FALSE(player->at("start_btn"));
    EXPECT_FALSE(player.sees("otosimonoPop"));
    player.tap("pushPop.back_btn");
    // The flag is set when the popup has finished closing, not at the tap: five frames later it is
    // still unset, and the sixth sets it.
    player->tick(5);
    EXPECT_FALSE(player.stored().pushFlg);
    player->tick();
    EXPECT_TRUE(player.stored().pushFlg);
    EXPECT_TRUE(player->at("start_btn"));

    player.restart_with(finish_tutorial);
    player.until_scene(scenes::title);
    EXPECT_FALSE(player.sees("pushPop"));
    EXPECT_TRUE(player.sees("otosimonoPop"));
}

TEST(Title, UpToThreeDifferentMetCatsComeAndEachTapCountsOnce) {
    Player player;
    player.restart_with([](SaveRecord& record) {
        // Without this flag the push notice would cover the title.
        record.pushFlg = true;
        for (const int cat : {2, 5, 9, 14, 21}) meet(record, cat);
    });
    std::set<std::size_t> crowds;
    int tapped = 0;
    for (int visit = 0; visit < 30; ++visit) {
        player.main().sceneController.toScene(scenes::title);
        player.until_scene(scenes::title);
        const drive::Nodes cats = player->find("Neko");
        std::set<int> numbers;
        for (stage::Node* cat : cats) {
            // insert() reports false for a number that is already there, so the same cat appearing
            // twice in one visit fails here.
            EXPECT_TRUE(numbers.insert(dynamic_cast<Neko&>(*cat).myNumber).second);
            // The second tap must hit the cat but not count. The point is looked up afresh each
            // time, because the cat may have moved after the first tap.
            for (int tap = 0; tap < 2; ++tap) player->tap(player->at(*cat).value());
            player->tick(100);
            EXPECT_LT(cat->stage_bounds().right(), -40);
            ++tapped;
        }
        EXPECT_THAT(numbers, testing::IsSubsetOf({2, 5, 9, 14, 21}));
        crowds.insert(cats.size());
    }
    // The set is sorted, so this demands that each crowd from none to three has turned up during
    // the 30 visits, and no larger one.
    EXPECT_THAT(crowds, ElementsAre(0, 1, 2, 3));
    player.kill_and_restart();
    player.until_scene(scenes::title);
    EXPECT_EQ(player.text("neko_cnt"), std::to_string(tapped));
}

TEST(Suspend, BeforeTheTitleIsPassedItOnlyPausesAndNotesTheTime) {
    Player player;
    player.until_scene(scenes::title);
    player->deactivate();
    EXPECT_THAT(player.events("notify"), IsEmpty());
    EXPECT_THAT(player->host.audio.playing(), IsEmpty());
    EXPECT_EQ(player.stored().lastAppData, player.main().now_seconds());
    EXPECT_EQ(player.stored().saigono_kidou, 0);
    player->exit();
    EXPECT_EQ(player->host.device.exit_code(), 0);
}

// One activation is enough to undo two deactivations: the frame rate is back at 24 and the map's
// music plays.
TEST(Suspend, ASecondDeactivationIsIgnored) {
    Player player;
    player.pass_title();
    player->deactivate();
    EXPECT_EQ(player.events("notify").size(), 1U);
    player->deactivate();
    EXPECT_THAT(player.events("notify"), IsEmpty());
    player->activate();
    EXPECT_EQ(player->host.stage.frame_rate(), 24);
    EXPECT_THAT(player.sounds(), Contains("MapSound"));
}

// The limit is inclusive: 899 seconds leave the player on the map and 900 lead to the title.
// During the tutorial even a whole day changes nothing.
TEST(Suspend, FifteenMinutesAwayLeadBackToTheTitleButNotDuringTheTutorial) {
    const std::vector<std::tuple<bool, int, SceneClass>> cases{
        {true, 899, scenes::map}, {true, 900, scenes::title}, {false, 86'400, scenes::map}};
    for (const auto& [tutorial_over, seconds, scene] : cases) {
        Player player;
        if (tutorial_over) player.restart_with(finish_tutorial);
        player.pass_title();
        player->deactivate();
        player->wait(seconds * 1000.0);
        player->activate();
        player->tick(30);
        EXPECT_EQ(player->scene(), scene) << seconds;
    }
}

TEST(Suspend, EachPlatformWordsANotificationItsOwnWay) {
    const std::vector<std::tuple<std::string, std::vector<std::string>>> cases{
        {"Android", {"みゃおらん", "にゃあ"}}, {"iOS", {"にゃあ", ""}}, {"Toaster", {}}};
    for (const auto& [maker, expected] : cases) {
        Player player({.host = {.facts = {.maker = maker}}});
        // Of the three reservations only the second may get through, as the first has no delay and
        // the third follows the switch-off. The words are collected in a flat list, so a further
        // notification would lengthen it and fail the comparison.
        LocalNotifier& notifier = player.main().notifier;
        notifier.reserveLocalPush(0, "too soon");
        notifier.reserveLocalPush(60, "にゃあ");
        notifier.set_pushNg(true);
        notifier.reserveLocalPush(60, "switched off");
        std::vector<std::string> words;
        for (const host::Event& event : player.events("notify"))
            words.insert(words.end(), {event.text("title"), event.text("body")});
        EXPECT_EQ(words, expected);
    }
}

}  // namespace
