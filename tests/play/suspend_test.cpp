/*
 * Runs one table of places through two parametrised tests, one for four kinds of absence and one
 * for the ads that come and go around an absence. A case says how to reach a place, what is open
 * there and how to close it; the tests note screen, sounds or ads before the suspend and compare
 * them after the return. What is on the disk is compared with the live state right after the
 * suspend, before a kill or restart can change either. The single tests at the end cover what the
 * table cannot: an hour's absence from the plaza, and ads that open without a popup.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "play/island_play.h"
#include "play/online.h"
#include "play/plaza_visit.h"
#include "play/steps.h"
#include "system/save_json.h"

// Leaving the game and coming back, in every scene and with every popup open: a brief absence goes on where it
// stopped, a long one starts again at the title, and a game killed in the background or closed keeps all it saved.

namespace {

using namespace mewcrest;
using testing::IsEmpty;

// A number of ticks, for tick(); minute_ms is in milliseconds, for wait() and for times in the
// record.
constexpr int second = PlazaVisit::second;
constexpr double minute_ms = 60'000;
/// The cat that sits in area 1 for a visit.
constexpr int visitor = 2;

/// The record as the game holds it, with the game state's copies: what a save must store.
nlohmann::json as_saved(Player& player) {
    // The live progress is newer than the copy in so.data. The casts assign just the Progress
    // part, so the record's other fields keep their values from so.data.
    SaveRecord expected = player.main().so.data;
    static_cast<Progress&>(expected) = static_cast<const Progress&>(player.pro());
    return write_record(expected);
}
/// The player's progress in a record: what no restart may take back.
nlohmann::json progress_in(nlohmann::json record) {
    nlohmann::json progress;
    // The keys must match those that write_record uses: operator[] gives null for a missing key,
    // and two nulls compare as equal.
    for (const char* key :
         {"okane", "natukineko", "esaNum", "mono", "newkesu", "nyuka", "neko", "nekoWord_now", "tutHalf", "tutEnd"}) {
        progress[key] = record[key];
    }
    return progress;
}
/// What differs on the disk from `expected`.
std::string lost(const Player& player, const nlohmann::json& expected) {
    // The diff is a JSON patch that turns the first record into the second. Equal records give
    // "[]", and otherwise the text names the paths that differ.
    return nlohmann::json::diff(expected, write_record(player.stored())).dump();
}

/// What the screen shows.
std::string picture(Player& player) {
    // The same file is written over at each call, so a caller must keep the returned bytes, not
    // the path, to compare two moments.
    const std::filesystem::path file = player.data.path() / "screen.png";
    player->shot(file);
    return player.data.read("screen.png");
}

/// The sounds that are playing, and where each has got to.
std::vector<std::pair<std::string, double>> sounds_playing(Player& player) {
    std::vector<std::pair<std::string, double>> sounds;
    for (const auto& sound : player->host.audio.playing()) sounds.emplace_back(sound.symbol, sound.position);
    // Sorted by symbol and then position, so that the order in which the audio lists its sounds
    // does not matter.
    std::ranges::sort(sounds);
    return sounds;
}

// Where the game is, and what is open there.

void on_map(PlazaVisit& player) {
    player.restart_with([](SaveRecord& record) {
        finish_tutorial(record);
        record.review = record.omiyage_dasita = true;
    });
    player.pass_title();
}
void in_area(PlazaVisit& player, bool met) {
    // A cat not yet met brings up the registration popup, which the cases for it and for the
    // keyboard need; a met one goes straight to its greeting.
    arrive(player, 1, visitor, [met](SaveRecord& record) {
        record.review = record.omiyage_dasita = true;
        if (met) meet(record, visitor);
    });
}
void with_met_cat(PlazaVisit& player) {
    in_area(player, true);
    hear_greeting(player);
}
void eating(PlazaVisit& player, int fondness) {
    in_area(player, true);
    // Set on the live progress after the arrival and before the meal, since the meal's outcome
    // depends on it.
    player.pro().neko[visitor].natsuki = fondness;
    hear_greeting(player);
    // The food comes from the cat's own list in the tables, so the helper keeps working if the
    // visitor is changed to a cat with other tastes.
    set_out_food(player, player.pro().tables.nekoMaster[visitor].gohan[1]);
    fan_until_it_eats(player);
}
void in_plaza(PlazaVisit& player) {
    // Prepares the plaza for the cases that start from it: toy 4 is in stock with money at hand
    // for the toy dialog, and the floor is emptied and given one gift for the gift result.
    player.arrive({1}, {}, [](SaveRecord& record) {
        record.nyuka[toy_row][4] = 1;
        record.okane = 5000;
        record.omiyage_kioku = {};
        record.omiyage_kioku.add(1, 4, FindType::gift);
    });
    player.wait_out_greeting();
    player.bring(1, {320, 500});
}

// The tests call reach, wait until open is seen, and call close only if the game went on. So reach
// may return before the popup stands, but close has to lead to its disappearance.
struct Case {
    std::string name;
    std::function<void(PlazaVisit&)> reach;
    /// Stands open there, and still does after a brief absence.
    std::string open;
    /// Closes it, after which it is gone.
    std::function<void(PlazaVisit&)> close;
    /// The visiting cat must wait while an interstitial stands.
    bool holds_cat = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Case& where, std::ostream* out) {
    *out << where.name;
}

// Adds one tap to a way already known. Calls nest to make longer ways: then(then(on_map,
// "album_btn"), "album_main.waku_1") goes to the map, opens the notebook and then taps a cat in
// it. The result owns both parts, so it may outlive the arguments.
std::function<void(PlazaVisit&)> then(std::function<void(PlazaVisit&)> first, std::string path) {
    return [first = std::move(first), path = std::move(path)](PlazaVisit& player) {
        first(player);
        player.tap(path);
    };
}

void read_on(PlazaVisit& player) {
    read_tutorial(player);
}

// Built on the first call and shared by both suites, so a new entry adds five tests: four absences
// and one with ads. Names become part of the test names and must be unique, with letters, digits
// and underscores alone.
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"TitlesPushNotice", [](PlazaVisit& player) { player.until_seen("pushPop"); }, "pushPop",
         tapping("pushPop.back_btn")},
        {"TitlesDropNotice",
         [](PlazaVisit& player) {
             // With the tutorial finished, the title shows this notice; the case above gets the
             // other one from a fresh game.
             player.restart_with(finish_tutorial);
             player.until_scene(scenes::title);
         },
         "otosimonoPop", tapping("otosimonoPop.back_btn")},
        {"MapsTutorialPage", [](PlazaVisit& player) { player.pass_title(); }, "tut_pop", read_on},
        {"MapsAreaPopup", then(on_map, "stage1_btn"), "simain_pop", tapping("simain_pop.back_btn")},
        {"MapsSettings", then(on_map, "settei_btn"), "settei_te", tapping("settei_back")},
        {"MapsHelp", then(on_map, "situmon_btn"), "situmon_pop", tapping("situmon_pop.back_btn")},
        {"MapsNotebook", then(on_map, "album_btn"), "album_main", tapping("album_main.back_btn")},
        {"MapsCatPage", then(then(on_map, "album_btn"), "album_main.waku_1"), "syousai", tapping("syousai.back_btn")},
        {"IslandsTutorialPage",
         [](PlazaVisit& player) {
             player.pass_title();
             play_tutorial_stretch(player, TutorialStretch::map_pages);
         },
         "tut_pop", read_on},
        {"IslandsRegistration",
         [](PlazaVisit& player) {
             in_area(player, false);
             player.until_seen("touroku_pop");
         },
         "touroku_pop", [](PlazaVisit& player) { name_the_cat(player); }},
        {"IslandsKeyboard",
         [](PlazaVisit& player) {
             in_area(player, false);
             player.tap("touroku_pop.coll_name");
         },
         "input_pop",
         [](PlazaVisit& player) {
             player.tap("input_pop.decide_btn");
             player.tap("input_pop.ok_btn");
             player.tap("kakunin_pop.back_btn");
             player.until_gone("input_pop");
         }},
        {"IslandsFoodShop", [](PlazaVisit& player) { with_met_cat(player), open_food_shop(player); }, "gohan_pop",
         tapping("gohan_pop.back_btn")},
        {"IslandsBuyDialog",
         [](PlazaVisit& player) {
             with_met_cat(player);
             open_food_shop(player);
             choose_food(player, 1);
         },
         "koukan_pop", tapping("koukan_pop.no_btn")},
        {"IslandsFanning",
         [](PlazaVisit& player) {
             with_met_cat(player);
             set_out_food(player, 1);
             // Stops with the cat on its way, neither waiting nor eating. It needs wind to go on,
             // which is why this entry sets holds_cat.
             fan_until(
                 player, [&] { return player.sees("neko_1.walk2"); }, "the cat to set off");
         },
         "aogu", [](PlazaVisit& player) { fan_until_it_eats(player); }, true},
        {"IslandsMeal", [](PlazaVisit& player) { eating(player, 0); }, "gohan_ks",
         [](PlazaVisit& player) { player.until_seen("gohan_tabeta"), close_result(player); }},
        {"IslandsMealResult",
         [](PlazaVisit& player) {
             eating(player, 0);
             player.until_seen("gohan_tabeta");
         },
         "gohan_tabeta", [](PlazaVisit& player) { close_result(player); }},
        {"IslandsBefriending",
         [](PlazaVisit& player) {
             // One short of the limit, so that this single meal befriends the cat. The popup for
             // it comes after the meal's result has been closed.
             eating(player, player.pro().tables.nekoMaster[visitor].traits.natukilimit - 1);
             player.until_seen("gohan_tabeta");
             close_result(player);
             player.until_seen("natuita_pop");
         },
         "natuita_pop", [](PlazaVisit& player) { celebrate(player); }},
        {"IslandsNotebook", then(with_met_cat, "album_btn"), "album_main", tapping("album_main.back_btn")},
        {"IslandsDetailPage", then(with_met_cat, "move_erea.neko_1"), "syousai_pop", tapping("syousai_pop.back_btn")},
        {"IslandsSettings", then(with_met_cat, "settei_btn"), "settei_te", tapping("settei_back")},
        {"IslandsWarning",
         [](PlazaVisit& player) {
             with_met_cat(player);
             set_out_food(player, 1);
             player.tap("hudder.back_btn");
         },
         "map_keikoku", tapping("map_keikoku.no_btn")},
        {"IslandsCamera", then(with_met_cat, "camera_btn"), "camera_waku", tapping("camera_btn")},
        {"IslandsPhoto", then(then(with_met_cat, "camera_btn"), "camera_waku"), "syasin_pop",
         [](PlazaVisit& player) {
             player.tap("hozon_btn");
             player.tap("syasin_pop.back_btn");
         }},
        {"IslandLeftBehindTheCurtain",
         [](PlazaVisit& player) {
             with_met_cat(player);
             set_out_food(player, 1);
             player.tap("hudder.back_btn");
             player.tap("map_keikoku.yes_btn");
             // Long enough for the curtain to show and short enough that the scene has not changed
             // yet, so the suspend falls in the middle of the change. The test expects the same
             // scene one tick after the return.
             player->tick(3);
         },
         "Loading", [](PlazaVisit& player) { player.until_scene(scenes::map); }},
        {"PlazasGiftExplanation",
         [](PlazaVisit& player) {
             // Clearing this flag brings the explanation; the other helpers set it to keep the
             // popup out of their way.
             player.arrive({}, {}, [](SaveRecord& record) { record.omiyage_dasita = false; });
             player.until_seen("omiyage_setumei");
         },
         "omiyage_setumei",
         [](PlazaVisit& player) {
             player.tap("omiyage_setumei.next_btn");
             player.tap("omiyage_setumei.back_btn");
         }},
        {"PlazasToyShop", then(in_plaza, "toy_btn"), "omotya_pop", tapping("omotya_pop.back_btn")},
        {"PlazasToyDialog", then(then(in_plaza, "toy_btn"), "toy_4.koukan_btn"), "koukan_pop",
         tapping("koukan_pop.no_btn")},
        {"PlazasGiftResult", then(in_plaza, "omiyage"), "omiyage_pop", tapping("omiyage_pop.back_btn")},
        {"PlazasLeaveDialog", then(in_plaza, "hudder.back_btn"), "hirobain_pop", tapping("hirobain_pop.no_btn")},
        {"PlazasSettings", then(in_plaza, "settei_btn"), "settei_te", tapping("settei_back")},
        {"PlazasNotebook", then(in_plaza, "album_btn"), "album_main", tapping("album_main.back_btn")},
        {"PlazasPhoto", then(then(in_plaza, "camera_btn"), "camera_waku"), "syasin_pop",
         [](PlazaVisit& player) {
             player.tap("hozon_btn");
             player.tap("syasin_pop.back_btn");
         }},
    };
    return all;
}

// The order must match the array of names in name_of, which is indexed by these values.
enum class Absence { brief, long_one, killed_in_background, closed };

class LeavingTheGame : public testing::TestWithParam<std::tuple<Case, Absence>> {
protected:
    const Case& at() const { return std::get<Case>(GetParam()); }

    PlazaVisit player;
};

// Has two endings. If the game goes on, it must look and sound as before and the popup must still
// close; if it starts again, the stored record is checked instead and the title must lead on into
// the game.
TEST_P(LeavingTheGame, GoesOnOrStartsAgainWithNothingLost) {
    const auto [where, absence] = GetParam();
    where.reach(player);
    player.until_seen(where.open);
    const std::string scene{player->scene()};
    // Screen and sounds are noted before the suspend, because deactivate() silences the audio.
    const std::string before = picture(player);
    const auto heard = sounds_playing(player);

    player->deactivate();
    EXPECT_THAT(player->host.audio.playing(), IsEmpty());
    // Taken after deactivate(), so that anything the suspend itself changes is expected on the
    // disk as well.
    const nlohmann::json saved = as_saved(player);
    EXPECT_EQ(lost(player, saved), "[]") << "at the suspend";

    // During the tutorial even a long absence goes on where it stopped. This is worked out before
    // the switch, while the state is still the one that was left.
    const bool goes_on = absence == Absence::brief || (absence == Absence::long_one && !player.pro().tutEnd);
    switch (absence) {
        case Absence::brief:
        case Absence::long_one:
            // The limit lies between the two: 14 minutes still count as brief, and exactly 15 are
            // already long.
            player->wait(absence == Absence::brief ? 14 * minute_ms : 15 * minute_ms);
            player->activate();
            if (!goes_on) player.until_scene(scenes::title);
            break;
        // There is no exit() here, so the new game has nothing but what the suspend wrote.
        case Absence::killed_in_background: player.kill_and_restart(minute_ms); break;
        case Absence::closed:
            // The minute sets the exit apart from the suspend: lastAppData has to hold the later
            // time, which shows that closing saves once more.
            player->wait(minute_ms);
            player->exit();
            EXPECT_EQ(player.stored().lastAppData, player.main().now_seconds());
            EXPECT_EQ(player->host.device.exit_code(), 0);
            player.kill_and_restart();
            break;
    }
    if (goes_on) {
        // Sounds and picture are compared before the next tick, which would move both on.
        EXPECT_EQ(sounds_playing(player), heard) << "each sound goes on from where it was";
        // The map alone draws its pins afresh, which starts their blinking again.
        if (scene != scenes::map) {
            // EXPECT_TRUE keeps the bytes of two images out of the failure message.
            EXPECT_TRUE(picture(player) == before) << "exactly as it was left";
        }
        player->tick();
        EXPECT_EQ(player->scene(), scene);
        EXPECT_TRUE(player.sees(where.open));
        where.close(player);
        player.until_gone(where.open);
        return;
    }
    const SaveRecord record = player.stored();
    // Just the progress is compared, since a new start may rightly change other fields of the
    // record.
    EXPECT_EQ(nlohmann::json::diff(progress_in(saved), progress_in(write_record(record))).dump(), "[]");
    // The stored count must agree with the cats' own flags, or the two were saved at different
    // moments.
    EXPECT_EQ(record.natukineko,
              static_cast<int>(std::ranges::count_if(record.neko, [](const CatRecord& cat) { return cat.hazimete; })));
    for (const CatRecord& cat : record.neko) {
        for (const PhotoSlot& photo : cat.syasin) {
            // A photo that the record lists must have its file: photo 1 of cat 2 is neko_2_1.png.
            const std::string file = "neko_" + std::to_string(cat.no) + "_" + std::to_string(photo.no) + ".png";
            EXPECT_TRUE(std::filesystem::exists(player.data.path() / file)) << file;
        }
    }
    player.pass_title();
    // Which scene follows depends on how far the case had got in the tutorial, so any will do.
    EXPECT_FALSE(player->scene().empty());
}

std::string name_of(const testing::TestParamInfo<std::tuple<Case, Absence>>& info) {
    static const char* const absences[] = {"Briefly", "Long", "KilledInTheBackground", "Closed"};
    // MapsSettings with Absence::closed becomes MapsSettingsClosed.
    return std::get<Case>(info.param).name + absences[static_cast<int>(std::get<Absence>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, LeavingTheGame,
                         testing::Combine(testing::ValuesIn(cases()),
                                          testing::Values(Absence::brief, Absence::long_one,
                                                          Absence::killed_in_background, Absence::closed)),
                         name_of);

// Sets up a plaza with the luck taken out, leaves it for 61 minutes and comes back through the
// title. That must bring new things on the floor, a gift from cat 1, which has gone, and the
// visitor in its place.
TEST(LeavingThePlazaForAnHour, BringsWhatWasDroppedTheGiftOfTheCatThatLeftAndTheCatTheToyCalled) {
    PlazaVisit player;
    // The record is changed while the game is down, so the time is read before.
    const double now = player.main().now();
    player.arrive({}, {{1, {300, 500}}}, [&](SaveRecord& record) {
        befriend(record, visitor);
        // Emptied so that a gift found later can only have come during the absence.
        record.omiyage_kioku = {};
        record.deruArr.add({.no = 1, .time = now - 9 * minute_ms, .flag = true});
        // With the same value in all entries of a list, the outcome does not depend on which one
        // is drawn.
        record.omotya_yobi[1] = {OneBased<int>::filled(call_list_length, visitor)};
        record.deru_denai = {OneBased<int>::filled(coin_count, 1)};
    });
    player.wait_out_greeting();
    // Changed on the live progress, and before the suspend so that it is saved; the test counts on
    // cat 1 leaving a gift.
    player.pro().neko[1].kakuritu = 100;
    // Counted after the greeting, so that whatever fell up to then is not taken for a drop of the
    // absence.
    const int lying = player.pro().omiyage_kioku.count();

    player->deactivate();
    // Holds two full half hours and is well past the limit, so the game starts again at the title.
    player->wait(61 * minute_ms);
    player->activate();
    player.until_scene(scenes::title);
    player.pass_title();
    player->tick();
    player.enter();
    player.wait_out_greeting();

    const Floor& floor = player.pro().omiyage_kioku;
    // At least one drop for each half hour and one gift make 3; more may have fallen.
    EXPECT_GE(floor.count(), lying + 3) << "two half hours' drops and a gift";
    EXPECT_EQ(std::ranges::count(floor, FindType::gift, &FloorItem::type), 1);
    // What the record holds must also lie on the stage, one node for each item.
    EXPECT_EQ(player->find("omiyage._main").size(), static_cast<std::size_t>(floor.count()));
    std::vector<int> visitors;
    for (const Visitor& cat : player.pro().deruArr) visitors.push_back(cat.no);
    // Cat 1 must be gone from the list, not merely joined by the visitor.
    EXPECT_THAT(visitors, testing::ElementsAre(visitor));
}

constexpr platform::Rect interstitial{50, 265, 540, 450};

class LeavingAPopupWithAds : public testing::TestWithParam<Case> {
protected:
    // Declared before player, which is built on it and must be destroyed first.
    service::Service service;
    PlazaVisit player{online(service)};
};

// The return has three outcomes: the title's own ad stands as before, the push prompt's return
// brings no ads, or an interstitial replaces those of the popup. The popup is closed in the last
// two.
TEST_P(LeavingAPopupWithAds, ItsAdsComeBackAfterTheInterstitialAndItStillCloses) {
    const Case& where = GetParam();
    player->tick();
    where.reach(player);
    player.until_seen(where.open);
    // Gives the popup's ads time to take their places before they are noted for the comparison.
    player->tick(2);
    const std::vector<platform::Rect> ads = ad_places(player);
    // The system's prompt for remote push suspends the game too, and the return from it brings no ad.
    const bool push_prompt = player.main().sceneController.pushCnt > 0;

    player->deactivate();
    // Banners pause; the title's own full-screen ad is left as it is.
    EXPECT_EQ(ad_places(player), player.sees("Zengamen") ? ads : std::vector<platform::Rect>{});
    // Well under the limit of the long absence, so the popup is still there.
    player->wait(5 * minute_ms);
    player->activate();
    player->tick();
    if (player.sees("Zengamen")) {
        EXPECT_EQ(ad_places(player), ads) << "the title's own ad stays, with no interstitial over it";
    } else if (push_prompt) {
        EXPECT_THAT(ad_places(player), IsEmpty());
        where.close(player);
        player.until_gone(where.open);
    } else {
        // Exactly one place: the popup's own ads must stay away while the interstitial stands.
        EXPECT_THAT(ad_places(player), testing::ElementsAre(interstitial));
        if (where.holds_cat) {
            // Left without wind for this long, a cat would run off.
            player->tick(15 * second);
            // Read from the stored record, so the cat must still be in the area for the save too,
            // not just on the screen.
            EXPECT_EQ(player.stored().areas.cat_in(1), visitor);
        }
        player.tap("InterAdMC.close_btn");
        // The same places in the same order, and at once, without a tick in between.
        EXPECT_EQ(ad_places(player), ads);
        where.close(player);
        player.until_gone(where.open);
    }
}

INSTANTIATE_TEST_SUITE_P(, LeavingAPopupWithAds, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

TEST(LeavingTheGameWithAdsForLong, AWallLeftOpenMakesWayForTheTitlesOwnAd) {
    service::Service service;
    PlazaVisit player{online(service)};
    player->tick();
    on_map(player);
    player.tap("osusume_btn");
    player->tick(2);
    player->deactivate();
    // Past the 15 minutes, so the return leads to the title and the wall has to be gone by then.
    player->wait(16 * minute_ms);
    player->activate();
    player.until_scene(scenes::title);
    EXPECT_FALSE(player.sees("Appjisha"));
    // The title's own ad stands over it and must be closed before the title can be passed.
    player.tap("Zengamen.close_btn");
    player.pass_title();
    EXPECT_EQ(player->scene(), scenes::map);
}

TEST(ComingBackWithAds, AnIdleInterstitialStaysAndItsTuneComesBack) {
    service::Service service;
    PlazaVisit player{online(service)};
    // Looks for a sound by the start of its symbol, so it does not matter which of the map's tunes
    // is on.
    const auto tune_plays = [&] {
        return std::ranges::any_of(player->host.audio.playing(),
                                   [](const auto& sound) { return sound.symbol.starts_with("Map"); });
    };
    player->tick();
    on_map(player);
    const std::vector<platform::Rect> banners = ad_places(player);
    // A minute without a touch brings the interstitial; the assertion after it stops the test if
    // none came.
    player->tick(61 * second);
    ASSERT_THAT(ad_places(player), testing::ElementsAre(interstitial));
    EXPECT_FALSE(tune_plays());

    player->deactivate();
    player->wait(5 * minute_ms);
    player->activate();
    player->tick();
    // Still a single one: the return must not put a second interstitial on top of the idle one.
    EXPECT_THAT(ad_places(player), testing::ElementsAre(interstitial));
    // The tune was silent under the interstitial before the suspend, but the return starts it with
    // the ad still open, and closing the ad must not stop it.
    EXPECT_TRUE(tune_plays());
    player.tap("InterAdMC.close_btn");
    EXPECT_TRUE(tune_plays());
    EXPECT_EQ(ad_places(player), banners);
}

TEST(LeavingTheGameWithAdsForLong, AnIdleInterstitialHoldsTheCurtainUntilItIsClosed) {
    service::Service service;
    PlazaVisit player{online(service)};
    player->tick();
    on_map(player);
    player->tick(61 * second);
    ASSERT_TRUE(player.sees("InterAdMC"));
    player->deactivate();
    player->wait(16 * minute_ms);
    player->activate();
    player->tick(2 * second);
    // The old scene is gone, but the title has not come even after two seconds, for it waits until
    // the ad is closed.
    EXPECT_EQ(player->scene(), "");
    player.tap("InterAdMC.close_btn");
    player.until_scene(scenes::title);
}

}  // namespace
