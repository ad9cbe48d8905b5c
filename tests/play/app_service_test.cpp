/*
 * Plays the game against a service whose answers and faults can be set, then compares the requests
 * that arrived and the events that the device recorded. Reading the requests also empties the
 * list, so the place of each received() call decides which stretch of play it covers. Time moves
 * through tick() and wait(), and a restart keeps what was stored, which is how a report made once
 * per start is told from one made once per install. The sharing and push environment tests work
 * without the fixture's service.
 */
#include "play/online.h"
#include "system/lp_push_ios.h"

namespace mewcrest {
namespace {

using service::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// The maker is what varies between phones here; with "iOS" or "Android" the os stays "Linux"
// unless a test passes another. Options not named keep their defaults.
drive::Options on_device(const std::string& maker, const std::string& os = "Linux") {
    return {.host = {.facts = {.maker = maker, .os = os}}};
}

class AppService : public testing::Test {
protected:
    /// The requests that have reached the service since the last call, of those with `part`.
    std::vector<std::string> received(std::string_view part) {
        // This takes the whole list, not just the matches: a call for "/install/" also discards
        // any "/APN/" requests that were waiting.
        std::vector<std::string> targets = service.take_requests();
        std::erase_if(targets, [part](const std::string& target) { return target.find(part) == std::string::npos; });
        return targets;
    }

    service::Service service;
};

TEST_F(AppService, TheInstallIsReportedAtEachStartUntilItIsAccepted) {
    service.serve("/install/mewcrest_install.php", {""});
    for (const auto& [maker, os] : {std::pair{"iOS", "1"}, {"Android", "2"}}) {
        // Set again for each maker, because the round before ended with Fault::none.
        service.set_fault(Fault::error, "/install/");
        Player player(online(service, on_device(maker)));
        player->wait(60'000);
        // One request after a full minute shows that a refused report is not repeated within the
        // same start. MatchesRegex has to match the whole target, so the os number must end it,
        // and ram must lie between 1 and 99999 without a leading zero.
        EXPECT_THAT(
            received("/install/"),
            ElementsAre(MatchesRegex(R"(/install/mewcrest_install\.php\?ram=[1-9][0-9]{0,4}&os=)" + std::string(os))));
        EXPECT_FALSE(player.stored().install);

        service.set_fault(Fault::none);
        // The first restart delivers the report and the second must stay quiet, so two starts add
        // up to one request.
        for (int start = 0; start < 2; ++start) {
            player.kill_and_restart();
            player->tick();
        }
        EXPECT_THAT(received("/install/"), SizeIs(1));
        EXPECT_TRUE(player.stored().install);
    }
}

TEST_F(AppService, TheShareLinkIsFetchedOnEnteringTheMapUntilThereIsOne) {
    constexpr const char* path = "/api_v1/get_movie_urlstall.php";
    // The newline belongs to the answer and is expected again at the end of the shared text below.
    service.serve(path, {"http://a.test/movie\n"});
    service.set_fault(Fault::missing, path);
    Player player(online(service));
    player.restart_with(finish_tutorial);
    player.pass_title();
    // Passing the title enters the map, so the failing fetch has already happened here. It leaves
    // movie_url empty, and the next entry has to ask again.
    EXPECT_THAT(received(path),
                ElementsAre(MatchesRegex(R"(/api_v1/get_movie_urlstall\.php\?ram=[1-9][0-9]{0,4}&app_id=7)")));
    EXPECT_EQ(player.main().myMovie.movie_url, "");

    service.set_fault(Fault::none);
    // The first entry obtains the link; the second finds it present and sends nothing, hence a
    // single request for two entries.
    for (int entry = 0; entry < 2; ++entry) {
        player.main().sceneController.toScene(scenes::map);
        player.until_scene(scenes::map);
    }
    EXPECT_THAT(received(path), SizeIs(1));
    player.main().share("");
    EXPECT_THAT(player.events("share").at(0).text("text"), testing::EndsWith("\n\nhttp://a.test/movie\n"));
}

TEST(Sharing, EachDeviceTakesItsRoute) {
    const std::string text = "みゃおらん\nねこ &\nアプリ→http://a.test/bl-mewcrest";
    // The percent-encoded UTF-8 form of `text`: a newline becomes %0A, a space %20 rather than a
    // plus, and & becomes %26, so that the message cannot split the query.
    const std::string page =
        "http://a.test/api_v1/tw_common.php?in_msg=%E3%81%BF%E3%82%83%E3%81%8A%E3%82%89%E3%82%93%0A"
        "%E3%81%AD%E3%81%93%20%26%0A%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92http%3A%2F%2Fa.test%2Fbl-mewcrest";
    using Fields = decltype(host::Event::fields);
    const auto post = [](const std::string& route, const std::string& message, const std::string& url) {
        return Fields{{"route", route}, {"text", message}, {"url", url}, {"picture", false}};
    };
    // Unlike the posts with a link, the text here ends without the two newlines, as no link
    // follows it.
    const auto photo_post = [&](const std::string& route) {
        return Fields{{"route", route}, {"text", text}, {"url", ""}, {"picture", true}, {"width", 3}, {"height", 2}};
    };
    const std::string extension = "ane.brightloom.tweet.TweetANE:tweet";
    struct Case {
        platform::DeviceFacts device;
        Fields with_link;
        Fields with_photo;
        // How often `completed` fires for the two sends together, not for each.
        int completions;
    };
    // A second sheet replaces the first before that has closed.
    const std::vector<Case> cases{
        {{.maker = "iOS"}, post("sheet", text + "\n\n", "link?"), photo_post("sheet"), 1},
        {{.maker = "Android"}, post(extension, text + "\n\nlink?", ""), photo_post(extension), 0},
        {{.os = "Windows 10"}, {{"url", page + "%0A%0Alink%3F"}}, {{"url", page}}, 2}};

    for (const Case& c : cases) {
        const ScratchFolder data;
        host::HeadlessHost device({.data = data.path(), .facts = c.device});
        MyTweet tweet(device.platform, "a.test", Hub::appName, Hub::appPrefix);
        int completions = 0;
        const auto listening = tweet.completed.connect([&] { ++completions; });
        tweet._send_for_movie("ねこ &", "link?");
        // Six pixels fill the 3 by 2 picture, which gives the width and height expected in
        // photo_post. Both sends come before the single tick, so the first sheet is still open
        // when the second arrives.
        tweet._send_for_image("ねこ &", {{3, 2}, std::vector<std::uint32_t>(6)});
        device.tick();

        const std::vector<host::Event> events = device.events.take();
        ASSERT_THAT(events, SizeIs(2));
        // Whole field maps are compared, so an additional field fails the test just as a missing
        // one does.
        EXPECT_EQ(events[0].fields, c.with_link);
        EXPECT_EQ(events[1].fields, c.with_photo);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST(Sharing, WithoutAServiceThereIsNoAppLinkAndAFailedShareIsSilent) {
    for (const char* maker : {"iOS", "Android"}) {
        Player player(on_device(maker));
        // An empty picture must leave no event at all; the one share found below therefore comes
        // from share().
        player.main().myTW._send_for_image("no photo", {});
        player.main().share("ねこ");
        const std::vector<host::Event> shares = player.events("share");
        ASSERT_THAT(shares, SizeIs(1));
        // The line with the app link is absent, yet the two newlines that precede a movie link
        // remain.
        EXPECT_EQ(shares[0].text("text"), "みゃおらん\nねこ\n\n");
    }
}

TEST_F(AppService, APhoneWithRemotePushRegistersOnceAfterTheExplanation) {
    for (const bool has_push : {true, false}) {
        Player player(online(service, on_device(has_push ? "iOS" : "Linux")));
        player.until_scene(scenes::title);
        // Nothing may be registered before the title is passed. This check also empties the list,
        // so the later one counts both passes through the title.
        EXPECT_THAT(received("/APN/"), IsEmpty());
        player.pass_title();
        player.kill_and_restart();
        player.pass_title();
        // The count constructor yields one copy of the target for the phone with push and an empty
        // list for the other. One copy after two passes means that the restart did not register
        // again.
        EXPECT_EQ(received("/APN/"), std::vector<std::string>(has_push ? 1 : 0,
                                                              "/APN/regist.php?registration_id=0123456789abcdef"
                                                              "&app_id=bl-mewcrest&client_id=1&apn_div=production"));
    }
}

TEST_F(AppService, OnlyTheReturnFromAPermissionPromptComesBackWithoutBanners) {
    static constexpr platform::Rect footer{0, 860, 640, 100};
    static constexpr platform::Rect interstitial{50, 265, 540, 450};
    /// Whether the resume interstitial came, and closing it brought back the footer; or else nothing came.
    const auto ads_came_back = [](Player& player) {
        player->deactivate();
        player->wait(5000);
        player->activate();
        player->tick();
        // An empty list means that the footer is gone too, not merely that no interstitial came.
        if (ad_places(player).empty()) return false;
        EXPECT_THAT(ad_places(player), ElementsAre(interstitial));
        player.tap("InterAdMC.close_btn");
        EXPECT_THAT(ad_places(player), testing::Contains(footer));
        return true;
    };
    // On a phone, closing the push notice brings the system's prompt, and the first return is from there; the
    // desktop shows none, and the first return is the player's own.
    for (const auto& [maker, prompt] : {std::pair{"Linux", false}, {"iOS", true}, {"Android", true}}) {
        Player player(online(service, on_device(maker)));
        player.pass_title();
        player->tick(2);
        ASSERT_EQ(player->scene(), scenes::map);
        ASSERT_THAT(ad_places(player), testing::Contains(footer));

        // With a prompt the first return gives false and the second true; on the desktop both give
        // true.
        EXPECT_EQ(ads_came_back(player), !prompt) << maker;
        EXPECT_TRUE(ads_came_back(player)) << maker;
    }
}

TEST_F(AppService, ARegistrationSubscribesOnceAMinuteAndMayGoBeforeItsToken) {
    Player player(online(service, on_device("iOS")));
    // Held in an optional so that the test can destroy it between a call and its answer. The
    // ampersand in the id must arrive as %26, and filtering by this id leaves out the game's own
    // registrations.
    std::optional<LpPushIOS> push(std::in_place, player.main(), "a&b", "1", service.host());
    // Each pause follows its call, so the calls fall at about 0, 59 and 60 seconds: the first
    // sends, the second is too early, the third sends again.
    for (const auto& [pause, requests] : {std::pair{59'000, 1U}, {1000, 0U}, {60'000, 1U}}) {
        push->_regist();
        player->tick();
        player->wait(pause);
        EXPECT_THAT(received("app_id=a%26b&"), SizeIs(requests));
    }
    // A minute has passed since the last request, so this call is due. That nothing arrives is
    // therefore owed to the destruction, not to the limit.
    push->_regist();
    push.reset();
    player->tick(2);
    EXPECT_THAT(received("/APN/"), IsEmpty());
}

TEST(PushEnvironment, IsReadFromTheDescriptorsLiveEntries) {
    const std::string production = "<string>production</string>";
    const std::string development = "<string>development</string>";
    // The newline before the closing mark makes the comment span two lines, which the reader has
    // to cope with.
    const std::string commented_out = "<!-- " + production + "\n-->";
    // A live production entry wins even after a development one, an entry that is commented out
    // does not count, and blanks inside the value, the ideographic space included, are dropped.
    // Without a usable entry the result is nullopt.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"<a>" + development + production, "production"},
        {"<a>" + commented_out + development, "development"},
        {"<a>" + commented_out + commented_out + development, "production"},
        {"<a><string>\tdevelop ment\u3000\r\n</string>", "development"},
        {"<a>" + commented_out, std::nullopt},
        {production, std::nullopt}};
    for (const auto& [descriptor, environment] : cases)
        EXPECT_EQ(push_environment(descriptor), environment) << descriptor;
}

}  // namespace
}  // namespace mewcrest
