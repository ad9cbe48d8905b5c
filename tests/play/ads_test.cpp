/*
 * Plays the game against a service that hands out ad pages and can be told to fail, then checks
 * what was asked for, which pages are on the display and where a tap leads. The Ads fixture joins
 * the service to a player: take_requests() shows what reached the service, while asked() and
 * opened() read the device's events since the last look. Time moves in frames through tick() and
 * in milliseconds through wait(). A fault has to be set before the restart, tap or beat that makes
 * the request.
 */
#include "play/online.h"
#include "support/eventually.h"

namespace mewcrest {
namespace {

using platform::Rect;
using service::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// In frames, for tick(); wait() takes milliseconds.
constexpr int second = 24;
constexpr Rect footer{0, 860, 640, 100};
constexpr Rect full_screen{80, 283, 480, 400};
constexpr Rect interstitial{50, 265, 540, 450};
constexpr Rect wall{10, 110, 620, 840};
constexpr const char* footer_page = "/ad/mewcrest/mewcrest_fotter.php";
constexpr const char* full_screen_page = "/app_cm/300x250_disp_ver2.php";
constexpr const char* wall_page = "/prof/index.php";
constexpr const char* ng_list = "/api_v1/ad_ng_list.php";

/// A page that is one link.
service::Answer page(const std::string& title, const std::string& link = "/apps/tea") {
    return {"<title>" + title + "</title><a style='display:block;height:900px' href='" + link + "'></a>"};
}

/// Exactly `start`, and then a number from 1 to 1000.
auto with_xram(const std::string& start) {
    // The pattern has to match the whole address, so xram comes last, and its digits allow 1 to
    // 999 or 1000, but neither 0 nor 007. `start` must end in ? or & for the parameter to follow
    // on.
    return testing::AllOf(testing::StartsWith(start + "xram="), MatchesRegex("[^#]*[?&]xram=([1-9][0-9]{0,2}|1000)"));
}

class Ads : public testing::Test {
protected:
    static drive::Options options() { return {.settings = {.ad_click_host = "/click/"}}; }

    /// Restarts as a player who has finished the tutorial, and forgets the requests so far.
    void restart() {
        // The tick lets requests under way arrive first, so that they are thrown away with the old
        // ones.
        player->tick();
        service.take_requests();
        player.restart_with(finish_tutorial);
    }
    void go_to_map() {
        restart();
        player.pass_title();
        player->tick();
    }
    /// What the game has asked for since the last look at the device's events, of the addresses with `part`.
    std::vector<std::string> asked(std::string_view part) {
        std::vector<std::string> urls = of("request");
        // An empty `part` is found in any address, so asked("") serves to forget what has been
        // asked so far.
        std::erase_if(urls, [part](const std::string& url) { return url.find(part) == std::string::npos; });
        return urls;
    }
    std::vector<std::string> opened() { return of("open_url"); }
    std::string url(const std::string& path) const { return "http://" + service.host() + path; }

    bool shows(const Rect& place) { return std::ranges::count(ad_places(player), place) == 1; }
    std::string address_at(const Rect& place) { return player->host.web.view_at(place.center())->location(); }
    void tap_in(const Rect& place) {
        player->tap(place.center());
        player->tick(2);
    }
    void leave_and_return() {
        player->deactivate();
        player->wait(5000);
        player->activate();
    }
    /// Lets a stalled page through, while the game's clock stands still.
    void release_until(const std::function<bool()>& done) {
        service.set_fault(Fault::none);
        ASSERT_TRUE(eventually([&] {
            // Runs what is already due without moving the time, so a test can let the page in one
            // millisecond before a limit.
            player->host.stage.run_due();
            return done();
        }));
    }
    bool tune_plays() {
        return std::ranges::any_of(player->host.audio.playing(),
                                   [](auto& sound) { return sound.symbol.starts_with("Map"); });
    }
    AdManager& ads() { return player.main().adManager; }

    // Declared before the player, which is connected to it and has to go first.
    service::Service service;
    Player player{online(service, options())};

private:
    std::vector<std::string> of(std::string_view kind) {
        std::vector<std::string> urls;
        for (const host::Event& event : player.events(kind)) urls.push_back(event.text("url"));
        return urls;
    }
};

TEST_F(Ads, EachPageIsAskedForAtItsOwnAddress) {
    const std::string ad = "/ad/mewcrest/mewcrest_";
    const auto slot = [&](const std::string& name, const std::string& fields) {
        return with_xram(ad + name + ".php?app_id=7&" + fields + "v_no=1.0.0&");
    };
    player->tick();
    // The first tick sends these five together; the other slots ask only when they are used.
    EXPECT_THAT(service.take_requests(),
                UnorderedElementsAre(with_xram("/api_v1/ad_ng_list.php?"),
                                     with_xram("/app_cm/300x250_disp_ver2.php?app_id=7&v_no=1.0.0&"),
                                     slot("600_500", ""), slot("fotter", ""), HasSubstr("/install/")));

    Main& main = player.main();
    const auto feed = [](const std::string& back, const std::string& text) {
        return "icon_width=100&all_width=480&bgcolor=" + back + "&textcolor=" + text + "&";
    };
    const std::vector<std::tuple<Ad*, std::string, std::string>> slots{
        {&main.ad_rectan, "600_500", "width=450&"},
        {&main.ad_rectan_300, "600_500", "width=300&"},
        {&main.ad_icon, "icon", "width=100&bgcolor=00FF00&icon_no=1&"},
        {&main.ad_feed, "feed", feed("D2BB9A", "4D3424")},
        {&main.ad_feed2, "feed", feed("4D3424", "F7F3E6")},
        {&main.ad_feed3, "feed", feed("D2BB9A", "4D3424")},
        {&main.ad_feed4, "feed", feed("EBDBC4", "4D3424")},
        {&main.ad_wide, "300_180", "width=150&bgcolor=000000&textcolor=FFFFFF&"},
        {&main.ad_wide2, "300_180", "width=160&bgcolor=000000&textcolor=FFFFFF&"}};
    for (const auto& [slot_of_hub, name, fields] : slots) {
        // The call is made twice with a frame between, and a single request may come of it: a slot
        // that holds a good page does not ask again.
        slot_of_hub->_reload_sec_over();
        player->tick();
        slot_of_hub->_reload_sec_over();
        player->tick();
        EXPECT_THAT(service.take_requests(), ElementsAre(slot(name, fields)));
        EXPECT_TRUE(slot_of_hub->is_conmplete()) << name;
    }
    ads().addHeader();
    ads()._start_jishaWall();
    player->tick();
    EXPECT_THAT(service.take_requests(),
                UnorderedElementsAre(slot("header", ""),
                                     with_xram("/prof/index.php?app_id=7&v_no=1.0.0&width=620&height=840&")));
}

TEST(AdsOnOtherScreens, TheFooterAndTheWallFitTheDisplay) {
    // In stage units. The tall display shows 1137 - 960 = 177 units more, 88.5 at each end, so the
    // footer moves from 860 to 948 and the wall grows from 840 to 1017. The wide one scales by
    // 1024 / 960, which makes it 720 units across, 40 more on either side; its wall request still
    // says 620.
    const std::vector<std::tuple<platform::Size, Rect, Rect, std::string>> screens{
        {{640, 1137}, {0, 948, 640, 100}, {10, 21, 620, 1017}, "&width=620&height=1017&"},
        {{768, 1024}, {-40, 860, 720, 100}, {-30, 110, 700, 840}, "&width=620&height=840&"}};
    service::Service service;
    for (const auto& [screen, footer_place, wall_place, fields] : screens) {
        Player player(online(service, {.host = {.facts = {.screen = screen}}}));
        player.restart_with(finish_tutorial);
        player.pass_title();
        EXPECT_THAT(ad_places(player), testing::Contains(footer_place));
        player.tap("osusume_btn");
        player->tick();
        ASSERT_THAT(ad_places(player), ElementsAre(wall_place));
        EXPECT_THAT(player->host.web.views().front()->location(), HasSubstr(fields));
        player.tap("Appjisha.close_btn");
    }
}

TEST(AdsWithoutAService, NothingIsAskedForAndNothingGetsInTheWay) {
    Player player;
    player.restart_with(finish_tutorial);
    player.until_scene(scenes::title);
    EXPECT_FALSE(player.sees("Zengamen"));
    player.pass_title();
    player->deactivate();
    player->activate();
    player->tick(70 * second);
    EXPECT_FALSE(player.sees("InterAdMC"));
    EXPECT_FALSE(player.main().adManager.sinsaCheck());

    player.tap("osusume_btn");
    player->tick();
    EXPECT_FALSE(player.sees("page_awaited"));
    player.tap("Appjisha.close_btn");
    EXPECT_THAT(player.events("request"), IsEmpty());
}

TEST_F(Ads, AnErrorPageIsKnownByItsTitle) {
    struct Case {
        std::string title;
        bool good_in_a_slot;
        bool good_in_an_overlay;
    };
    // An overlay lets "404" and "Not this, Not that" through, where the telling word opens the
    // title, and refuses "Error 404" and "The Notice", where it comes later; a slot refuses all
    // four. The first title passes in both, as its "not" is in small letters and its 40 and 4
    // stand apart.
    for (const Case& c : std::vector<Case>{{"nothing 40 4 ページ", true, true},
                                           {"", false, false},
                                           {"Error 404", false, false},
                                           {"The Notice", false, false},
                                           {"そのページがない", false, false},
                                           {"404", false, true},
                                           {"Not this, Not that", false, true}}) {
        service.serve(footer_page, page(c.title));
        service.serve(full_screen_page, page(c.title));
        restart();
        player.until_scene(scenes::title);
        EXPECT_EQ(player.main().ad_fotter.is_conmplete(), c.good_in_a_slot) << c.title;
        EXPECT_EQ(shows(full_screen), c.good_in_an_overlay) << c.title;
        EXPECT_EQ(player.sees("Zengamen"), c.good_in_an_overlay) << c.title;
    }
}

TEST_F(Ads, AFailedBannerIsTriedEveryTenSecondsAndAGoodOneIsReplacedEverySixty) {
    service.set_fault(Fault::missing, "/ad/");
    go_to_map();
    EXPECT_FALSE(ads().sinsaCheck());
    asked("");
    // Two retries fit into 25 seconds, and the third comes near the 30th, after the fault is gone.
    player->wait(25'000);
    EXPECT_THAT(asked(footer_page), SizeIs(2));
    EXPECT_THAT(ad_places(player), IsEmpty());

    service.set_fault(Fault::none);
    player->wait(6000);
    EXPECT_TRUE(shows(footer));
    asked("");
    // The good page came in a moment ago, so its 60 seconds are not over yet; they end within the
    // next 3.
    player->wait(57'000);
    EXPECT_THAT(asked(footer_page), IsEmpty());
    service.set_fault(Fault::drop);
    player->wait(3000);
    EXPECT_THAT(asked(footer_page), SizeIs(1));
    // The failed replacement takes the old page away too, but sinsaCheck() stays true once a page
    // has loaded.
    EXPECT_THAT(ad_places(player), IsEmpty());
    EXPECT_TRUE(ads().sinsaCheck());
}

TEST_F(Ads, APopupsAdStaysAsItIsAndNothingLoadsWhileTheGameIsAway) {
    go_to_map();
    player.tap("stage2_btn");
    // The footer is the first view and the popup's ad the second, known by its width of 480.
    player.until([&] { return player->host.web.views().size() == 2 && ad_places(player)[1].width == 480; }, "its ad");
    const stage::Node& placeholder = player.get<stage::Container>("sima_main").child("ad1");
    EXPECT_NEAR(ad_places(player)[1].top, placeholder.to_stage().y, 1);
    asked("");
    // Over twice the 60 seconds after which the footer is replaced, and still no request for the
    // popup's slot.
    player->wait(130'000);
    EXPECT_THAT(asked("_feed"), IsEmpty());

    player->deactivate();
    player->wait(600'000);
    EXPECT_THAT(asked(""), IsEmpty());
    EXPECT_THAT(ad_places(player), IsEmpty());
    // With no timer left, nothing is due to run while the game is away.
    EXPECT_EQ(player->host.stage.next_due(), std::nullopt);
}

TEST_F(Ads, ASlotShowsALatePageOnlyIfItIsStillWantedAndRefusesAPlaceFarAway) {
    go_to_map();
    Ad& icon = player.main().ad_icon;
    std::string heard;
    const auto ok = icon.DISPLAY_OK.connect([&](Ad&) { heard += "OK "; });
    const auto ng = icon.DISPLAY_NG.connect([&](Ad&) { heard += "NG "; });
    // Out of reach: the start is refused without a signal, as `heard` is still empty further down.
    icon._set_position_old(-201, 300, 100, 100);
    icon._start();
    EXPECT_FALSE(icon.is_loading());

    // The fraction is cut off, so the page appears at 200.
    icon._set_position_old(200.9, 300, 100, 100);
    icon._start();
    EXPECT_EQ(heard, "");
    player->tick();
    EXPECT_TRUE(shows({200, 300, 100, 100}));
    // The old page stays until the new one is in. The stop comes before that, so the late page is
    // not shown.
    icon._reload();
    EXPECT_TRUE(shows({200, 300, 100, 100}));
    icon._stop();
    player->tick();
    EXPECT_FALSE(shows({200, 300, 100, 100}));
    EXPECT_EQ(heard, "OK NG NG ");
    EXPECT_THROW(Ad(player.main(), ads(), url("/?"), 29, {1, 1}), std::invalid_argument);
}

TEST_F(Ads, ATapInABannerGoesToTheBrowserUnlessTheNgListKeepsItInside) {
    struct Case {
        std::string list;
        std::string link;
        bool to_browser;
    };
    // The empty list comes first, since a blank reply keeps the stored one.
    service.serve(ng_list, {" \r\n"});
    // An entry keeps a tap inside when the address contains it, after blanks are trimmed and empty
    // lines dropped: /apps/te holds /apps/tea but not /apps/stars. With no list at all, the tap
    // stays inside. The empty reply leaves the list before it in force, and a bare \n does not
    // split lines, so the last text is one entry that does not match.
    for (const Case& c : std::vector<Case>{{" \r\n", "/apps/tea", false},
                                           {"other\r\n\r\n /apps/te \r\n", "/apps/stars", true},
                                           {"other\r\n\r\n /apps/te \r\n", "/apps/tea", false},
                                           {"", "/apps/tea", false},
                                           {"other\n/apps/te", "/apps/tea", true}}) {
        service.serve(ng_list, {c.list});
        service.serve(footer_page, page("ad", c.link));
        go_to_map();
        tap_in(footer);
        EXPECT_EQ(opened(), std::vector<std::string>(c.to_browser ? 1 : 0, url(c.link))) << c.list;
        EXPECT_EQ(address_at(footer) == url(c.link), !c.to_browser) << c.list;
    }

    // The list is still the one that sent /apps/tea to the browser, yet behind a redirected banner
    // the same tap stays inside.
    service.serve(footer_page, {.status = 302, .location = "/elsewhere"});
    service.serve("/elsewhere", page("ad"));
    go_to_map();
    tap_in(footer);
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_EQ(address_at(footer), url("/apps/tea"));
}

TEST_F(Ads, TheNgListIsRetriedOnAFifteenSecondBeatAndNoErrorReplacesIt) {
    restart();
    // The restart above stored a good list, which is what the failures must not replace.
    service.set_fault(Fault::error, ng_list);
    player.kill_and_restart();
    player->wait(1);
    asked("");
    player->wait(14'999);
    EXPECT_THAT(asked(ng_list), IsEmpty());
    service.set_fault(Fault::stall, ng_list);
    player->wait(1);
    EXPECT_THAT(asked(ng_list), SizeIs(1));

    // That attempt times out after ten seconds, and its reply comes too late.
    player->wait(10'000);
    service.serve(ng_list, {"new\r\nlist"});
    service.set_fault(Fault::none);
    // 15,000 + 10,000 + 4,999 is one millisecond short of the next beat at 30,000. The late reply
    // must not have been taken, so the list is still the one stored before the restart.
    player->wait(4999);
    EXPECT_THAT(asked(ng_list), IsEmpty());
    EXPECT_THAT(ads().adNG().get_ng_list(), ElementsAre("/inside/", "frame.example"));

    // Long enough for four beats, but a good reply ends the retries.
    player->wait(60'000);
    EXPECT_THAT(asked(ng_list), SizeIs(1));
    EXPECT_EQ(player.data.read("ng_ad_string.json"), "{\"ngArray\":[\"new\",\"list\"]}\n");
}

TEST_F(Ads, TheFullScreenAdShowsOnceAndAgainAfterALongAbsence) {
    restart();
    player.until_scene(scenes::title);
    EXPECT_THAT(ad_places(player), ElementsAre(full_screen));
    EXPECT_FALSE(player->at("start_btn"));
    EXPECT_TRUE(std::ranges::any_of(player->buttons(), [](const stage::Node* node) {
        return node->name == "close_btn";
    })) << "its close button answers a plain press, and is a button all the same";
    leave_and_return();
    EXPECT_THAT(ad_places(player), ElementsAre(full_screen));
    tap_in(full_screen);
    EXPECT_THAT(opened(), ElementsAre(HasSubstr(url("/apps/"))));

    player.tap("Zengamen.close_btn");
    EXPECT_THAT(ad_places(player), IsEmpty());
    player.pass_title();

    player->deactivate();
    // 15 minutes, which counts as a long absence and leads back to the title. The page loaded
    // before is shown again, without a new request.
    player->wait(900'000);
    player->activate();
    player.until_scene(scenes::title);
    EXPECT_THAT(ad_places(player), ElementsAre(full_screen));
    EXPECT_THAT(asked(full_screen_page), IsEmpty());
}

TEST_F(Ads, TheFullScreenAdIsAwaitedForThreeSeconds) {
    for (const bool in_time : {true, false}) {
        player->tick();
        service.set_fault(Fault::stall, full_screen_page);
        restart();
        player.until_seen("Zengamen.loading");
        EXPECT_FALSE(player.sees("Zengamen.close_btn"));
        // One millisecond before the limit. A page let in now makes the overlay stay; without it,
        // the next millisecond takes the overlay away.
        player->wait(2999);
        EXPECT_TRUE(player.sees("Zengamen.loading"));
        if (in_time) release_until([&] { return shows(full_screen); });
        player->wait(1);
        EXPECT_EQ(player.sees("Zengamen"), in_time);
        EXPECT_FALSE(player.sees("Zengamen.loading"));
    }
}

TEST_F(Ads, TheWallAsksUntilItHasAGoodPageAndKeepsTheClickHostInside) {
    go_to_map();
    service.set_fault(Fault::error, wall_page);
    player.tap("osusume_btn");
    player->tick(5 * second);
    EXPECT_TRUE(player.sees("Appjisha.loading"));
    EXPECT_THAT(ad_places(player), IsEmpty());
    player.tap("Appjisha.close_btn");
    EXPECT_TRUE(shows(footer));

    // A page that comes after the wall was closed is kept for the next time.
    service.set_fault(Fault::none);
    service.serve(wall_page, page("apps", "/click/1"));
    service.serve("/click/1", page("on the way"));
    player.tap("osusume_btn");
    player.tap("Appjisha.close_btn");
    player->tick();
    EXPECT_FALSE(shows(wall));
    player.tap("osusume_btn");
    EXPECT_THAT(ad_places(player), ElementsAre(wall));
    EXPECT_FALSE(player.sees("Appjisha.loading"));
    // One request failed and one succeeded after the wall was closed; the third opening used the
    // kept page.
    EXPECT_THAT(asked(wall_page), SizeIs(2));

    // The first tap leads to the click host's page and the second follows the link on it; both
    // stay in the wall.
    tap_in(wall);
    tap_in(wall);
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_EQ(address_at(wall), url("/apps/tea"));
}

TEST(AdsWithoutAClickHost, EveryLinkOfTheWallGoesToTheBrowser) {
    service::Service service;
    Player player(online(service));
    player.until_scene(scenes::title);
    player.main().adManager._start_jishaWall();
    player->tick();
    // The drag scrolls the list and must not count as a tap, so a single address is opened.
    player.drag({320, 800}, {320, 300});
    player->tap({320, 880});
    player->tick();
    const auto opened = player.events("open_url");
    ASSERT_THAT(opened, SizeIs(1));
    EXPECT_EQ(opened[0].text("url"), "http://" + service.host() + "/apps/weather");
}

TEST_F(Ads, AMinuteWithoutATouchBringsTheNewerInterstitialAndPausesTheTune) {
    go_to_map();
    const auto touch = [&] { player->tap({5, 500}); };
    touch();
    // One frame before the minute is up, a touch starts the count again.
    player->tick(60 * second - 1);
    touch();
    asked("");
    // Counted from that touch, the new page is asked for at frame 57 × 24 = 1368 and shown at
    // frame 60 × 24 = 1440, which leaves it 3 seconds to load.
    player->tick(57 * second - 1);
    EXPECT_THAT(asked("600_500"), IsEmpty());
    player->tick();
    const std::vector<std::string> refreshed = asked("600_500");
    ASSERT_THAT(refreshed, SizeIs(1));

    player->tick(3 * second - 1);
    EXPECT_FALSE(player.sees("InterAdMC"));
    EXPECT_TRUE(tune_plays());
    player->tick();
    ASSERT_THAT(ad_places(player), ElementsAre(interstitial));
    // The page is the one just asked for, not the one loaded at the start.
    EXPECT_EQ(address_at(interstitial), refreshed[0]);
    EXPECT_FALSE(tune_plays());

    player.tap("InterAdMC.close_btn");
    EXPECT_TRUE(tune_plays());
    EXPECT_TRUE(shows(footer));
    EXPECT_FALSE(shows(interstitial));
}

TEST_F(Ads, OnlyThePlayerClosingTheInterstitialBringsBackTheTuneAndTheBanners) {
    go_to_map();
    player->tick(61 * second);
    ASSERT_THAT(ad_places(player), ElementsAre(interstitial));
    // Closed by the code, the overlay brings back neither banners nor tune; that is left to its
    // close button.
    ads()._stop_interAdMC();
    player->tick();
    EXPECT_FALSE(player.sees("InterAdMC"));
    EXPECT_THAT(ad_places(player), IsEmpty());
    EXPECT_FALSE(tune_plays());

    player->tick(61 * second);
    // This call leaves an open interstitial alone.
    ads()._adStopAll();
    EXPECT_THAT(ad_places(player), ElementsAre(interstitial));
}

TEST_F(Ads, ComingBackBringsTheInterstitialIfItHasAGoodPage) {
    go_to_map();
    leave_and_return();
    // The interstitial came on the return itself, and the idle minute that passes meanwhile must
    // not pause the tune.
    player->tick(70 * second);
    EXPECT_THAT(ad_places(player), ElementsAre(interstitial));
    EXPECT_TRUE(tune_plays());
    tap_in(interstitial);
    EXPECT_THAT(opened(), SizeIs(1));
    player.tap("InterAdMC.close_btn");
    EXPECT_THAT(ad_places(player), SizeIs(2));

    service.set_fault(Fault::missing, "600_500");
    go_to_map();
    leave_and_return();
    EXPECT_FALSE(player.sees("InterAdMC"));
    EXPECT_THAT(ad_places(player), SizeIs(2));
}

TEST_F(Ads, OneOverlayShowsAtATimeAndNoBannerWithIt) {
    const std::vector<std::tuple<std::function<void()>, std::string, Rect>> overlays{
        {[&] { ads()._start_jishaZengamen(); }, "Zengamen", full_screen},
        {[&] { ads()._start_jishaWall(); }, "Appjisha", wall},
        {[&] { ads()._start_interAdMC(); }, "InterAdMC", interstitial}};
    go_to_map();
    const std::vector<Rect> banners = ad_places(player);
    for (const auto& first : overlays) {
        // All nine pairs, an overlay after itself included. Whichever starts last replaces the
        // other, and a footer started meanwhile waits until the overlay is closed.
        for (const auto& [start, name, place] : overlays) {
            SCOPED_TRACE(name + " after " + std::get<std::string>(first));
            std::get<0>(first)();
            start();
            player.main().ad_fotter._start();
            player->tick();
            EXPECT_THAT(ad_places(player), ElementsAre(place));
            player.tap(name + ".close_btn");
            EXPECT_EQ(ad_places(player), banners);
            EXPECT_FALSE(player.sees(std::get<std::string>(first)));
        }
    }
}

TEST_F(Ads, TheSceneChangeTriggerHoldsTheCurtainForItsAd) {
    go_to_map();
    ads().interAdMC->setSceneChangeOn(true);
    // With a count of 2, the first change of scene goes through and the second waits until the
    // player closes the ad.
    ads().interAdMC->setSceneChangeDispCnt(2);
    player.main().sceneController.toScene(scenes::map);
    player.until_scene(scenes::map);

    player.main().sceneController.toScene(scenes::map);
    player->tick(5 * second);
    EXPECT_EQ(player->scene(), "");
    EXPECT_THAT(ad_places(player), ElementsAre(interstitial));
    player.tap("InterAdMC.close_btn");
    player.until_scene(scenes::map);
}

TEST_F(Ads, TheGamePlaysOnWhateverTheServiceSends) {
    for (const Fault fault : {Fault::huge, Fault::malformed, Fault::stall}) {
        player->tick();
        service.set_fault(fault);
        go_to_map();
        player.tap("osusume_btn");
        player->play();
        player.tap("Appjisha.close_btn");
        player.tap("stage2_btn");
        player.tap("sima_main.back_btn");
        player->play();
        // A malformed page still counts as loaded, while a huge or stalled one does not.
        EXPECT_EQ(ads().sinsaCheck(), fault == Fault::malformed);
    }
}

}  // namespace
}  // namespace mewcrest
