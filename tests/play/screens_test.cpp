/*
 * Holds a table of tours and one parameterised test that walks them. Each test takes a tour and a
 * screen, builds a fresh player, runs the tour's start and then its stops in order, and calls look
 * after each has settled. A stop begins in whatever state the one before it left, so stops cannot
 * be moved or dropped alone. The step helpers return functions that are run only when their stop
 * is reached.
 */
#include <cstdlib>

#include "game/island/shimanai_scene.h"
#include "game/photo/get_photo.h"
#include "play/island_play.h"
#include "play/online.h"
#include "play/plaza_visit.h"
#include "play/steps.h"
#include "stage/text_field.h"

// Every scene and popup, reached by touch on each screen the game is made for, with the footer banner and
// without. Each stop checks that its texts fit and that no button lies under the banner. With SCREENS_DIR set,
// each stop also leaves a picture there, named after the stop, the display and the ads, for a person to look at.

namespace mewcrest {
namespace {

using testing::IsEmpty;

constexpr int second = 24;
/// The footer banner takes the display's lowest strip.
constexpr double banner_height = 100;

/// Where the tutorial's finger points, in its own units, and how far from its target that tip may stand and still
/// plainly point at it.
constexpr stage::Point finger_tip{-36, 20};
constexpr double finger_reach = 24;

/// Text is at least this many units high.
constexpr double smallest_text = 20;

/// How many stage units one of the object's own units takes, upright.
double stage_scale(const stage::Node& node) {
    // Maps an upright line of 100 units to the stage and divides its length there by 100, so ends
    // 50 units apart give 0.5. Using the full length keeps the result right for a turned object.
    const stage::Point top = node.to_stage({0, 0});
    const stage::Point bottom = node.to_stage({0, 100});
    return std::hypot(bottom.x - top.x, bottom.y - top.y) / 100;
}

double distance(const stage::Rect& rect, stage::Point point) {
    // Each maximum is 0 while the point lies between the two edges, so a point inside has distance
    // 0. With a right edge at 200, a point at x = 220 on the same height is 20 away, which is
    // within the finger's reach.
    const double dx = std::max({rect.left - point.x, 0.0, point.x - rect.right()});
    const double dy = std::max({rect.top - point.y, 0.0, point.y - rect.bottom()});
    return std::hypot(dx, dy);
}

/// The cat that sits in the first area: met and named, not yet a friend.
constexpr int visitor = 3;

/// One place to look at: how to get there from the stop before it, and how long it takes to settle.
struct Stop {
    // Also goes into the picture's file name, so two stops with one name would overwrite each
    // other's picture.
    std::string name;
    Step go;
    // In frames. A few stops use 4, 6 or 20 to look while something is still passing, and others
    // two seconds where more has to come in.
    int settle = second;
};

/// A record to start from, and the stops that follow each other from it.
struct Tour {
    // The test finds its tour by this name, so it must be unique.
    std::string name;
    Step start;
    std::vector<Stop> stops;
};

Step taps(const std::vector<std::string>& paths) {
    // Copies the paths, because the step lives on in the table long after this call has returned.
    return [paths](PlazaVisit& player) {
        for (const std::string& path : paths) player.tap(path);
    };
}
Step seen(const std::string& path) {
    return [path](PlazaVisit& player) { player.until_seen(path); };
}
/// Closes the title's full-screen ad, when there is one, and taps `path`.
Step past_ad(const std::string& path) {
    return [path](PlazaVisit& player) {
        // The ad shows only on some runs, and the check lets one table serve screens with and
        // without ads.
        if (player.sees("Zengamen")) player.tap("Zengamen.close_btn");
        player.tap(path);
    };
}

/// Reads the tutorial's panel to its last page and closes it.
void read_on(PlazaVisit& player) {
    while (player.sees("tut_pop.next_btn")) player.tap("tut_pop.next_btn");
    player.tap("tut_pop.exit_btn");
}

/// A player past the tutorial, with cats 2 and 3 met, walking in from the title.
void on_map(PlazaVisit& player, const std::function<void(SaveRecord&)>& change = {}) {
    // Starts from a finished tutorial and applies change last, so a tour can undo any of these
    // settings.
    player.restart_with([&](SaveRecord& record) {
        finish_tutorial(record);
        meet(record, 2);
        meet(record, visitor);
        // Marks the review request and the gift explanation as done, so that neither popup gets in
        // the way. The tours about them clear the flags again.
        record.review = record.omiyage_dasita = true;
        record.neko[1].gohan[1].flag = record.neko[1].omotya[1].flag = record.neko[1].nawabari[1].flag = true;
        record.nekoWord_now[1][1] = 1;
        // The default is an empty function, and calling that would throw.
        if (change) change(record);
    });
    player.pass_title();
}

void on_island(PlazaVisit& player, int cat, const std::function<void(SaveRecord&)>& change = {}) {
    on_map(player, [&](SaveRecord& record) {
        // Empties the areas first, so the one cat on the island is the given one. Cats 2 and 3 are
        // already met, so passing 5 leads to a discovery instead of a greeting.
        record.areas = Occupancy::vacant();
        record.areas.place(1, cat);
        if (change) change(record);
    });
    player.tap("stage1_btn");
    player.tap("simain_pop.next_btn");
    player.until_scene(scenes::island);
}

const std::vector<Tour>& tours() {
    // Built once, on the first call, and shared by the test and by tour_names, so both see the
    // same names.
    static const std::vector<Tour> all{
        {"new",
         [](PlazaVisit& player) { player.until_scene(scenes::title); },
         {{"title-push", seen("pushPop")},
          {"title", past_ad("pushPop.back_btn")},
          {"map-tutorial-1", taps({"start_btn"}), 2 * second},
          {"map-tutorial-2", tapping("tut_pop.next_btn")},
          {"map-tutorial-3", tapping("tut_pop.next_btn")},
          {"map-finger", tapping("tut_pop.exit_btn")},
          {"area-finger", tapping("stage1_btn")},
          {"island-tutorial",
           [](PlazaVisit& player) {
               player.tap("simain_pop.next_btn");
               // The panel comes only after the change of scene, so the stop waits for it before
               // settling.
               player.until_seen("tut_pop");
           }},
          {"island-discovery",
           [](PlazaVisit& player) {
               // The registration popup follows the tutorial panel, which has to be read to its
               // end first.
               read_on(player);
               player.until_seen("touroku_pop");
           }},
          {"naming-keyboard", tapping("touroku_pop.coll_name")},
          {"naming-check", taps({"input_pop.decide_btn"})},
          {"naming-done", taps({"input_pop.ok_btn"})},
          {"food-tutorial",
           [](PlazaVisit& player) {
               player.tap("kakunin_pop.back_btn");
               player.until_seen("tut_pop");
           }},
          {"food-shop-tutorial",
           [](PlazaVisit& player) {
               read_on(player);
               open_food_shop(player);
           }},
          {"food-buy-tutorial", [](PlazaVisit& player) { choose_food(player, 1); }},
          {"fan-finger",
           [](PlazaVisit& player) {
               player.tap("koukan_pop.yes_btn");
               // Buying closes the shop by itself; the next part of the tutorial is read only once
               // it is gone.
               player.until_gone("gohan_pop");
               EXPECT_EQ(read_tutorial(player), 7);
           }},
          {"keep-fanning",
           [](PlazaVisit& player) {
               // One stroke is enough to bring the next panel. The fanning that makes the cat eat
               // belongs to the following stop.
               player.tap("aogu");
               EXPECT_EQ(read_tutorial(player), 9);
           }},
          {"meal-result-tutorial",
           [](PlazaVisit& player) {
               fan_until_it_eats(player);
               // The result comes up first and the tutorial's panel after it, and the picture
               // should have both.
               player.until_seen("gohan_tabeta");
               player.until_seen("tut_pop");
           }},
          {"farewell-warning",
           [](PlazaVisit& player) {
               read_on(player);
               player.until_seen("tut_keikoku");
           }},
          {"meal-result-first", tapping("tut_keikoku.back_btn")},
          {"befriended",
           [](PlazaVisit& player) {
               close_result(player);
               player.until_seen("natuita_pop");
           }},
          {"back-finger",
           [](PlazaVisit& player) {
               celebrate(player);
               EXPECT_EQ(read_tutorial(player), 12);
           }},
          {"map-last-words",
           [](PlazaVisit& player) {
               leave_after_cat(player);
               player.until_seen("tut_setumei");
           }},
          {"map-tutorial-end",
           [](PlazaVisit& player) {
               player.tap("tut_setumei.back_btn");
               player.until_seen("tutsp_pop");
           }}}},
        {"map",
         [](PlazaVisit& player) {
             on_map(player);
             // on_map ends on the map, past the title. Restarting brings the title back with this
             // record, which shows a notice there in place of the new player's pushPop.
             player.kill_and_restart();
             player.until_scene(scenes::title);
         },
         {{"title-notice", seen("otosimonoPop")},
          {"title-cats", past_ad("otosimonoPop.back_btn")},
          {"map", [](PlazaVisit& player) { player.pass_title(); }},
          {"settings", tapping("settei_btn")},
          {"help", taps({"settei_back", "situmon_btn"})},
          {"help-answer",
           [](PlazaVisit& player) {
               // Taps by position: the third child of the list, 200 units right of and 30 below
               // its origin.
               player->tap(player.get<stage::Container>("situmon_pop._container").children().at(2)->to_stage() +
                           stage::Point{200, 30});
           }},
          {"recommended", taps({"situmon_ue.back_btn", "situmon_pop.back_btn", "osusume_btn"}), 2 * second},
          {"area", taps({"Appjisha.close_btn", "stage2_btn"})},
          {"plaza-entry", taps({"simain_pop.back_btn", "syukaizyo_btn"})},
          {"notebook", taps({"hirobain_pop.no_btn", "album_btn"})},
          {"notebook-page-2", tapping("album_main.migi_btn")},
          {"notebook-unmet", tapping("waku_4.dummy"), 6},
          {"cat-page", taps({"album_main.hidari_btn", "album_main.waku_1"})},
          {"cat-foods", tapping("gohan_miru")},
          {"cat-food", tapping("gohan_main.gohan1")},
          {"cat-photos", taps({"gohannw_syousai.back_btn", "gohan.back_btn", "syasin_miru"})},
          {"cat-page-met", taps({"syashin.back_btn", "syousai.back_btn", "album_main.waku_3"})},
          {"back-from-away",
           [](PlazaVisit& player) {
               player.tap("syousai.back_btn");
               player.tap("album_main.back_btn");
               player.until_gone("album_main");
               // Suspends the game, lets time pass and resumes it, to show the map as a returning
               // player finds it.
               player->deactivate();
               player->wait(60'000);
               player->activate();
           }},
          {"curtain",
           [](PlazaVisit& player) {
               // An ad may have come up on the return and would take the taps below. The stop then
               // settles for only 6 frames, to catch the curtain while it is still closing.
               if (player.sees("InterAdMC")) player.tap("InterAdMC.close_btn");
               player.tap("stage1_btn");
               player.tap("simain_pop.next_btn");
           },
           6}}},
        {"first-plaza",
         [](PlazaVisit& player) {
             on_map(player, [](SaveRecord& record) {
                 // With no friend and the gift flag cleared, the first entry shows both of the
                 // plaza's explanations.
                 record.neko[1].natsuki = 0;
                 record.omiyage_dasita = false;
             });
             player.tap("syukaizyo_btn");
             player.tap("hirobain_pop.yes_btn");
             player.until_scene(scenes::plaza);
         },
         {{"plaza-explanations", [](PlazaVisit& player) { player.wait_out_greeting(); }},
          {"gift-explanation-2", tapping("omiyage_setumei.next_btn")},
          {"plaza-explained", tapping("omiyage_setumei.back_btn")}}},
        {"photos",
         [](PlazaVisit& player) {
             on_map(player);
             // Three photos of cat 1, sky above and grass below.
             platform::Image shot{GetPhoto::size, {}};
             for (int row = 0; row < shot.size.height; ++row) {
                 // Adds one whole row at a time from the top, so the pixels end up matching the
                 // image's width and height. The colour changes at row 120.
                 shot.pixels.insert(shot.pixels.end(), shot.size.width, row < 120 ? 0xFF9ED2EE : 0xFF9CCB6B);
             }
             // Files the same shot three times straight through the photo code, which spares the
             // tour three rounds with the camera.
             for (int photo = 0; photo < 3; ++photo) GetPhoto().toru_camera(1, shot);
             player.tap("album_btn");
             player.tap("album_main.waku_1");
         },
         {{"photos-page", tapping("syasin_miru")},
          {"photo-view", tapping("photo_1")},
          {"photo-delete", tapping("deleat_btn")},
          {"photo-favourite", taps({"kesu_pop.no_btn", "touroku_btn"})},
          {"cat-page-favourite", taps({"touroku_pop.back_btn", "syashin.back_btn"})}}},
        {"news",
         [](PlazaVisit& player) {
             on_map(player, [](SaveRecord& record) {
                 // Marks toy 3 as having just come into stock, which is what the notice on the map
                 // announces.
                 record.konkai_nyukaType = toy_row;
                 record.konkai_nyuka = 3;
             });
         },
         {{"new-stock", seen("osirase_pop")}}},
        {"review",
         [](PlazaVisit& player) {
             on_map(player, [](SaveRecord& record) {
                 // The request needs a new friend and both flags cleared, although on_map has just
                 // set one of them.
                 befriend(record, 2);
                 record.review = record.reviewPop = false;
             });
         },
         {{"review", seen("review_pop")}}},
        {"island",
         [](PlazaVisit& player) { on_island(player, visitor); },
         {{"island-greeting", seen("hukidasi"), 4},
          {"island", [](PlazaVisit& player) { hear_greeting(player); }},
          {"food-shop", [](PlazaVisit& player) { open_food_shop(player); }},
          {"food-buy", [](PlazaVisit& player) { choose_food(player, 3); }},
          {"island-food",
           [](PlazaVisit& player) {
               // The food bought here stays out, and the cat eats it three stops later.
               player.tap("koukan_pop.yes_btn");
               player.until_gone("gohan_pop");
           }},
          {"island-notebook", tapping("hudder.album_btn")},
          {"leave-warning", taps({"album_pop.back_btn", "hudder.back_btn"})},
          {"island-eating",
           [](PlazaVisit& player) {
               // Turns the warning down and stays, so the visit and its food go on.
               player.tap("map_keikoku.no_btn");
               fan_until_it_eats(player);
           }},
          {"meal-result", seen("gohan_tabeta")},
          {"camera",
           [](PlazaVisit& player) {
               // The result has to be closed before the camera button can be used.
               close_result(player);
               player.tap("camera_btn");
           }},
          {"photo", tapping("camera_waku"), 2 * second},
          {"photo-kept", tapping("hozon_btn")},
          {"island-explanation",
           [](PlazaVisit& player) {
               player.tap("syasin_pop.back_btn");
               player.until_gone("syasin_pop");
               // Called straight on the scene's controls instead of being reached by touch, then
               // given five seconds to come in.
               player.get<ShimanaiScene>("ShimanaiScene").controls.setumei_tukuru();
               player->tick(5 * second);
           }}}},
        {"stranger",
         [](PlazaVisit& player) { on_island(player, 5); },
         {{"discovery", seen("neko_hakken"), 6},
          {"no-photo-yet", tapping("camera_btn"), 20},
          {"registration", seen("touroku_pop")}}},
        {"food-list",
         [](PlazaVisit& player) {
             // Enough for the cheaper half of the list only.
             on_island(player, visitor, [](SaveRecord& record) { record.okane = 420; });
             hear_greeting(player);
             open_food_shop(player);
         },
         {{"food-shop-bottom", [](PlazaVisit& player) { player.scroll_to("gohan_pop.gohan_14.koukan_btn"); }},
          {"island-settings",
           [](PlazaVisit& player) {
               // The settings button belongs to the island, so the shop above it is closed first.
               player.tap("gohan_pop.back_btn");
               player.until_gone("gohan_pop");
               player.tap("settei_btn");
           }}}},
        {"dislike",
         [](PlazaVisit& player) {
             on_island(player, visitor);
             hear_greeting(player);
             // Looks the disliked food up in this player's record instead of fixing a number, so
             // the cat is certain to refuse it.
             set_out_food(player, player.pro().neko[visitor].kiraigohan[1].no);
             fan_until_it_eats(player);
             close_result(player);
         },
         {{"disliked", seen("kirai_pop")}}},
        {"plaza",
         [](PlazaVisit& player) {
             player.arrive({1, 2}, {{2, {200, 600}}}, [](SaveRecord& record) {
                 record.okane = 5000;
                 // Replaces whatever lies on the floor with one dropped thing and one gift, so
                 // that the pictures do not depend on chance.
                 record.omiyage_kioku = {};
                 record.omiyage_kioku.add(2, 1, FindType::dropped);
                 record.omiyage_kioku.add(1, 5, FindType::gift);
             });
             // Arriving parks both cats. Cat 1 is brought back to the middle and held there, so it
             // is in every picture at the same place; cat 2 stays off the lawn.
             player.bring(1, {320, 500}).set_held(true);
         },
         {{"plaza-greeting", seen("hukidasi"), 4},
          {"plaza", [](PlazaVisit& player) { player.wait_out_greeting(); }},
          {"toy-shop", tapping("toy_btn")},
          {"toy-place", tapping("omotya_pop.toy_2.setti_btn")},
          {"toy-buy", taps({"setti_pop.no_btn", "omotya_pop.toy_1.koukan_btn"})},
          {"plaza-settings", taps({"koukan_pop.no_btn", "omotya_pop.back_btn", "settei_btn"})},
          {"plaza-notebook", taps({"settei_back", "hudder.album_btn"})},
          {"plaza-camera", taps({"album_pop.back_btn", "camera_btn"})},
          {"plaza-photo", tapping("camera_waku"), 2 * second},
          {"gift",
           [](PlazaVisit& player) {
               player.tap("hozon_btn");
               player.tap("syasin_pop.back_btn");
               player.until_gone("syasin_pop");
               // Things on the floor share one name, so the tap goes to the first spot's position
               // from the game's table.
               player->tap(player.pro().tables.omiyagebasyoArr[1]);
           }},
          {"plaza-leave", taps({"omiyage_pop.back_btn", "hudder.back_btn"})}}}};
    return all;
}

struct Screen {
    platform::Size size;
    bool ads;
};

// For example 720x960-ads. Used in test names, in failure messages and in picture names.
std::string label(const Screen& screen) {
    return std::to_string(screen.size.width) + "x" + std::to_string(screen.size.height) + (screen.ads ? "-ads" : "");
}

// GoogleTest finds this by its name and argument type and prints the label in place of the raw
// bytes of a Screen.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << label(screen);
}

class Screens : public testing::TestWithParam<std::tuple<std::string, Screen>> {
protected:
    static const Screen& screen() { return std::get<Screen>(GetParam()); }

    drive::Options options() {
        drive::Options options{.host = {.facts = {.screen = screen().size}}, .scale = 0.5};
        // Only a player with the service online gets ads, so the same options without it give the
        // screen free of banners.
        return screen().ads ? online(service, options) : options;
    }

    /// Whether the footer banner stands on the display's lowest strip.
    bool banner_shown(const stage::Rect& display) {
        return std::ranges::any_of(ad_places(player), [&](const platform::Rect& place) {
            // Both must hold, since other ads can stand on screen as well. The bottom edge may be
            // off by less than a unit, from rounding.
            return std::abs(place.bottom() - display.bottom()) < 1 && place.height == banner_height;
        });
    }

    // Uses EXPECT throughout, so one bad stop is reported with its name and the tour still goes on
    // to the next.
    void look(const std::string& stop) {
        SCOPED_TRACE(stop);
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
        const stage::Rect display = player->host.display();
        // Without a banner nothing can be hidden, and a button may then reach right to the
        // display's edge.
        if (banner_shown(display)) {
            std::vector<std::string> under;
            for (const stage::Node* button : player->buttons()) {
                // A scene that takes touches anywhere is no button to aim at.
                const stage::Rect bounds = button->stage_bounds();
                // On a display 1136 units high this leaves out whatever is 568 or more high, then
                // catches each remaining button whose lower edge dips into the last 100 units.
                if (bounds.height < display.height / 2 && bounds.bottom() > display.bottom() - banner_height) {
                    under.push_back(drive::path_of(*button));
                }
            }
            EXPECT_THAT(under, IsEmpty());
        }
        // Every text is large enough to read on a phone.
        std::vector<std::string> small;
        for (stage::Node* node : player->texts()) {
            const auto& field = dynamic_cast<const stage::TextField&>(*node);
            // The size of the first run as it appears on the stage: 40 in an object drawn at half
            // scale counts as 20 and just passes. The small allowance below absorbs rounding in
            // the scale.
            const double size = field.style().runs.front().size * stage_scale(*node);
            if (size < smallest_text - 0.01) small.push_back(field.text());
        }
        EXPECT_THAT(small, IsEmpty());
        // The tutorial's finger points at something that a press reaches.
        for (stage::Node* finger : player->find("tut_yubi")) {
            // Turned into stage units first, because the finger may be moved, scaled or turned by
            // its parents. Stops without a finger skip the loop.
            const stage::Point tip = finger->to_stage(finger_tip);
            EXPECT_TRUE(std::ranges::any_of(
                player->buttons(),
                [&](stage::Node* button) { return distance(button->stage_bounds(), tip) <= finger_reach; }))
                << "nothing to press by " << tip.x << ", " << tip.y;
        }
        // Null when the variable is not set, and then no picture is written. A file is called, for
        // example, map_640x960-ads.png.
        if (const char* folder = std::getenv("SCREENS_DIR")) {
            player->shot(std::filesystem::path(folder) / (stop + "_" + label(screen()) + ".png"));
        }
    }

    // Must stand before the player: options() hands it over while the player is being built, and
    // it has to outlive the player at the end.
    service::Service service;
    PlazaVisit player{options()};
};

TEST_P(Screens, EveryStopFitsTheDisplay) {
    // The search cannot come up empty, because the names the tests run with are taken from the
    // same table.
    const Tour& tour = *std::ranges::find(tours(), std::get<std::string>(GetParam()), &Tour::name);
    tour.start(player);
    for (const Stop& stop : tour.stops) {
        stop.go(player);
        // Lets popups and texts come to rest before they are measured.
        player->tick(stop.settle);
        look(stop.name);
    }
}

// Hands out names instead of whole tours, so a test's parameter can be read in its name and in a
// failure.
std::vector<std::string> tour_names() {
    std::vector<std::string> names;
    for (const Tour& tour : tours()) names.push_back(tour.name);
    return names;
}

// Crosses the 11 tours with four display sizes, each with and without ads, which makes 88 tests. A
// new tour in the table joins in without a change here.
INSTANTIATE_TEST_SUITE_P(EachScreen, Screens,
                         testing::Combine(testing::ValuesIn(tour_names()),
                                          testing::Values(Screen{{640, 960}, false}, Screen{{640, 960}, true},
                                                          Screen{{640, 1136}, false}, Screen{{640, 1136}, true},
                                                          Screen{{640, 1422}, false}, Screen{{640, 1422}, true},
                                                          Screen{{720, 960}, false}, Screen{{720, 960}, true})),
                         [](const auto& info) {
                             std::string name =
                                 std::get<std::string>(info.param) + "_" + label(std::get<Screen>(info.param));
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, so first-plaza on 720x960-ads becomes
                             // first_plaza_720x960_ads.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace mewcrest
