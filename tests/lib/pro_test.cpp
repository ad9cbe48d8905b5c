/*
 * Checks the game's record: what a first run writes, what a flush or a save stores, and what a
 * load repairs. `file` refers to the JSON inside the memory stores, so a test reads it after a
 * flush and edits it before the next load. start() drops the running game and rebuilds it from
 * that JSON, which loses whatever was not flushed.
 */
#include <gmock/gmock.h>

#include "lib/area_roll.h"
#include "lib/world.h"

namespace mewcrest {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using GameState = World;

/// A list as the file holds it.
json list_of(int count, const json& entry) {
    // Parentheses repeat the entry, where braces would make an array of two. Slot 0 is blanked, as
    // lists count from 1: list_of(2, 0) is [null, 0, 0].
    json list(count + 1, entry);
    list[0] = nullptr;
    return list;
}

json spelled(const OneBased<int>& numbers) {
    json list = {nullptr};
    for (const int number : numbers) list.push_back(std::to_string(number));
    return list;
}

json take(json& object, const std::string& key) {
    json value = object.at(key);
    object.erase(key);
    return value;
}

// World's constructor has already started a game on the real tables. This one edits tables,
// empties the stores and makes the record anew, while `pro` stays the first game and only serves
// to look up tables left as they were.
class FirstRun : public World {
protected:
    FirstRun() {
        assets.replace("neko_txt", [] {
            std::string rows;
            for (int cat = 1; cat <= cat_count; ++cat) {
                // Apart from the 50 and the areas 1, 2 and 0, each number after the name equals
                // its column, so a cell read into the wrong field shows.
                rows += std::to_string(cat) + ",たま,3,4,50,6,7,気まま,9,10,11,12,13,1,2,0,17,18\r\n";
            }
            return rows;
        }());
        // Each x is its row, which tells the positions apart in the record.
        assets.replace("syousai_iti_txt", "1,-1.5\n2,0\n3,0\n4,0\n5,0\n6,0\n7,0\n");
        assets.replace("omiyage_basyo_txt", repeated("80.25,500", floor_spots));
        stores = {};
        SaveStore store(stores, "mewcrest");
        Pro(store, assets, clock, dice, 960).create_record_if_new();
    }
};

// Shuffled lists and cats are taken out first; the rest must match key for key, so an extra key
// fails too.
TEST_F(FirstRun, WritesExactlyTheseKeysInOneFlush) {
    EXPECT_EQ(stores.flushes, 1);
    const Tables& tables = pro->tables;
    EXPECT_THAT(take(file, "deru_denai"), testing::UnorderedElementsAreArray(spelled(tables.hiroba_deruka)));
    const json owners = take(file, "otosimonoArr");
    EXPECT_THAT(owners, testing::UnorderedElementsAreArray(spelled(tables.otosimono)));
    // Otherwise a list left in the table's order would pass the match above.
    EXPECT_NE(owners, spelled(tables.otosimono));
    EXPECT_EQ(take(file, "neko").size(), 22U);

    json expected = R"({
        "pushFlg": 0, "tutEnd": 0, "tutHalf": 0, "ini": 1, "review": 0, "reviewPop": 0, "titleSusunda": 0,
        "erabareta": 0, "nekonokazu": 21, "mitukeneko": 0, "natukineko": 0, "derunaiIdx": 1, "otosimonoIdx": 1,
        "tosi": 2016, "tuki": 2, "niti": 15, "zi": 0, "hun": 0, "konkaiNumber": 0, "imamadeCnt": 0, "okane": 1000,
        "pushNg": 0, "pushSettei": 0, "pushMita": 0, "timeNum": 0, "omiyage_dasita": 0,
        "tutSaveUp": 0, "tutSavekouka": 0, "tutSaveX": 0, "tutSaveY": 0,
        "tutSave1": false, "tutSave2": false, "tutSave3": false, "tutSave4": false, "tutSave5": false,
        "push_dokoniArr": [], "push_nanigaArr": [], "push_pointArr": [], "dokoniArr": [], "nanigaArr": [],
        "pointArr": [], "setti_zumi": 0, "hirobaIndex": 0, "omiyagesu": 0, "hirobaFast": 0, "esaNum": 0,
        "kiraiFlag": 0, "saigono_kidou": 0
    })"_json;
    expected["mono"] = expected["newkesu"] = list_of(2, list_of(14, 0));
    expected["nyuka"] = {nullptr, list_of(14, 1), list_of(14, 0)};
    expected["nyuka"][2][1] = 1;
    expected["nyukaTiming"] = list_of(14, 0);
    expected["setti_omotya"] = list_of(3, R"({"no": 0, "x": 0, "y": 0, "time": 0, "sakuzyo": 0, "kouka": false})"_json);
    expected["omotya_yobi"] = {nullptr};
    for (const auto& calls : tables.omoty_kuru) expected["omotya_yobi"].push_back(spelled(calls));
    expected["omotya_indx"] = list_of(14, 1);
    expected["deruArr"] = list_of(21, R"({"no": 0, "time": 0, "flag": false})"_json);
    expected["nekoWord_now"] = list_of(21, list_of(14, 0));
    expected["omiyage_kioku"] = list_of(6, R"({"no": 0, "x": "80.25", "y": "500", "syurui": 0, "type": 0})"_json);
    // The diff is a list of patch steps, so it is empty when both sides agree and otherwise names
    // the paths that differ.
    EXPECT_EQ(json::diff(file, expected), json::array());
}

// The seven positions go to the two liked foods, the three areas and the two toys in turn; area 0
// takes one as well. The name in the row is not copied.
TEST_F(FirstRun, BuildsEachCatFromItsRow) {
    json expected = R"({
        "no": 21, "rea": 3, "farstnatuki": 4, "natukilimit": 50, "1tonatuki": 6, "aogi": 7, "seikaku": "気まま",
        "name": "???", "zikan": "???", "deai": 0, "natsuki": 0, "hazimete": false, "kakuritu": 17, "kiteiaogi": 18,
        "deattakaisu": 0, "syasinidx": 0, "syasinmai": 0, "kiraigohan": [null, {"no": 11, "flag": false}],
        "gohan": [null, {"no": 9, "flag": false, "x": "1", "y": "-1.5"}, {"no": 10, "flag": false, "x": "2", "y": "0"}],
        "nawabari": [null, {"no": 1, "flag": false, "x": "3", "y": "0"}, {"no": 2, "flag": false, "x": "4", "y": "0"},
                     {"no": 0, "flag": false, "x": "5", "y": "0"}],
        "omotya": [null, {"no": 12, "flag": false, "x": "6", "y": "0"}, {"no": 13, "flag": false, "x": "7", "y": "0"}]
    })"_json;
    expected["syasin"] = json(16, R"({"aru": false, "no": 0, "touroku": false})"_json);
    EXPECT_EQ(json::diff(file["neko"][21], expected), json::array());
}

// The fixture has started once already. Items counted as given before a flush would leave none
// here, and items given again after it would leave six.
TEST_F(GameState, TheFirstThreeItemsAreGivenOnceWhereverTheGameIsKilled) {
    start();  // Killed before they were flushed.
    EXPECT_THAT(numbers(pro->omiyage_kioku), ElementsAre(2, 2, 2));
    so->flush();  // As the title does, which never saves.
    start();
    EXPECT_THAT(numbers(pro->omiyage_kioku), ElementsAre(2, 2, 2));
    for (const FloorItem& item : pro->omiyage_kioku) {
        EXPECT_EQ(item.type, FindType::dropped);
        EXPECT_LE(item.syurui, dropped_kinds);
    }
}

// The cats and their words come back, but `okane` is the 1000 of a first run again and the toy is
// gone, since those are copies that wait for data_hozon().
TEST_F(GameState, AnyFlushStoresTheCatsButOnlyASaveStoresTheCopies) {
    pro->neko[3].natsuki = 12;
    pro->nekoWord_now[3][4] = 1;
    pro->okane = 5;
    pro->mono[toy_row][2] = 1;
    pro->place_toy(2, 1, {10, 20});
    so->flush();
    start();
    EXPECT_EQ(pro->neko[3].natsuki, 12);
    EXPECT_EQ(pro->nekoWord_now[3][4], 1);
    EXPECT_EQ(pro->okane, 1000);
    EXPECT_EQ(pro->mono[toy_row][2], 0);
    EXPECT_TRUE(pro->setti_omotya.empty());
}

// The dropped item joins the three given ones, which makes omiyagesu 4, and the earnings stop at
// 99999999.
TEST_F(GameState, ASaveSurvivesARestartUnchanged) {
    befriend(6);
    pro->earn(1e9);
    pro->konkai_nyuka = 5;
    pro->konkai_nyukaType = toy_row;
    pro->deru_denai.cursor = 4;
    pro->drop_item();
    pro->neko[2].add_photo();
    pro->deruArr.add({.no = 4});
    pro->place_toy(14, 3, {10.5, 20});
    pro->rearm_toy(pro->setti_omotya[1]);
    pro->store_toys();
    simanai_neko_deru(*pro);
    pro->data_hozon();

    // A copy, because the second save writes into the store that `file` refers to.
    const json saved = file;
    const json expected = R"({"/okane": 99999999, "/natukineko": 6, "/konkai_nyuka": 5, "/konkai_nyukaType": 2,
        "/derunaiIdx": 4, "/otosimonoIdx": 2, "/omotya_indx/14": 2, "/setti_omotya/1/x": 10.5, "/setti_zumi": 1,
        "/hirobaIndex": 1, "/omiyagesu": 4, "/tutEnd": 1})"_json;
    for (const auto& [path, value] : expected.items()) EXPECT_EQ(saved[json::json_pointer(path)], value) << path;

    start();
    EXPECT_TRUE(pro->tut && pro->tut8);
    pro->store_toys();
    pro->data_hozon();
    EXPECT_EQ(json::diff(saved, file), json::array());
}

TEST_F(GameState, LeavingTheIslandEndsTheTutorialsFirstHalfAtTheNextSave) {
    pro->tut8 = true;
    pro->data_hozon();
    EXPECT_TRUE(pro->tutHalf);
    EXPECT_EQ(file["tutHalf"], 1);
    EXPECT_EQ(file["tutEnd"], 0);
}

// Saves first, so that the file holds the three given items. The load must drop the second toy 5,
// the item without a number and the one without a type, and close the gaps.
TEST_F(GameState, TheLoadTidiesTheListsAndTakesTheTablesAgain) {
    pro->data_hozon();
    file["setti_omotya"][2]["no"] = file["setti_omotya"][3]["no"] = 5;
    file["deruArr"][1]["flag"] = true;
    file["deruArr"][9]["no"] = 7;
    file["omiyage_kioku"][1]["no"] = 0;
    file["omiyage_kioku"][2]["type"] = 0;
    file["neko"][1]["natukilimit"] = 7;
    file["neko"][1]["gohan"][1] = {{"no", 9}, {"flag", true}, {"x", "1"}, {"y", "2"}};
    file["neko"][1].erase("syasinidx");
    file["neko"][1].erase("syasinmai");
    start();

    EXPECT_THAT(numbers(pro->setti_omotya), ElementsAre(5));
    EXPECT_THAT(numbers(pro->deruArr), ElementsAre(7));
    EXPECT_FALSE(pro->deruArr.slots()[2].flag);
    ASSERT_THAT(numbers(pro->omiyage_kioku), ElementsAre(2));
    // The third item has become the first, and so lies on the first spot.
    EXPECT_EQ(pro->omiyage_kioku[1].x, pro->tables.omiyagebasyoArr[1].x);
    EXPECT_EQ(pro->neko[1].natukilimit, 40);
    // The number comes from the table, the flag and the position from the file.
    EXPECT_EQ(pro->neko[1].gohan[1], (Reveal{pro->tables.nekoMaster[1].gohan[1], true, 1, 2}));
}

// Each step starts from the date that the last one left. A clock set back to the 13th leaves the
// 14th standing, while the day may fall from 20 to 1 because the month has grown.
TEST_F(GameState, TheDateMovesForwardFieldByField) {
    const std::pair<platform::Date, json> steps[] = {
        {{2023, 11, 13}, {2023, 11, 14}},
        {{2023, 11, 20}, {2023, 11, 20}},
        {{2023, 12, 1}, {2023, 12, 1}},
        {{2024, 1, 1}, {2024, 1, 1}},
    };
    for (const auto& [today, expected] : steps) {
        clock.date = today;
        start();
        EXPECT_EQ((json{file["tosi"], file["tuki"], file["niti"]}), expected);
    }
}

// During the tutorial the visit itself stays out of the file, which only gets a pair of zeros when
// the encounter is cleared and another when the cat leaves. That is enough for a restart to seat
// the cat with nothing pending.
TEST_F(GameState, TheTutorialsCatStaysOutOfTheRecord) {
    EXPECT_EQ(simanai_neko_deru(*pro), Roll::tutorial);
    EXPECT_TRUE(pro->areas().encounter_pending(1));
    pro->point_kesu(1);
    EXPECT_FALSE(pro->areas().encounter_pending(1));
    EXPECT_EQ(file["pointArr"], (json{0, 0}));
    EXPECT_EQ(file["nanigaArr"], json::array());

    start();
    pro->reseat_tutorial_cat();
    EXPECT_EQ(pro->areas().cat_in(1), 1);
    EXPECT_FALSE(pro->areas().encounter_pending(1));
    pro->nige_update(1);
    EXPECT_EQ(pro->areas().count(), 0);
    EXPECT_EQ(file["nanigaArr"], (json{0, 0}));

    pro->tutHalf = true;
    EXPECT_EQ(simanai_neko_deru(*pro), Roll::skipped);
    befriend(1);
    simanai_neko_deru(*pro);
    EXPECT_GT(so->data.areas.count(), 0);
    EXPECT_EQ(pro->areas(), so->data.areas);
}

TEST_F(GameState, NewCatsAreDueWhenASceneIsLeftFiveMinutesAfterARoll) {
    pro->restart_roll_clock();
    clock.time += 5 * minute_ms - 1;
    pro->tenCount_check();
    clock.time += 1;
    // Time alone changes nothing: the roll falls due when tenCount_check() next looks at the
    // clock.
    EXPECT_FALSE(pro->roll_due());
    pro->tenCount_check();
    EXPECT_TRUE(pro->roll_due());
}

TEST_F(GameState, ThreeDifferentToysFit) {
    EXPECT_TRUE(pro->place_toy(1, 1, {}));
    EXPECT_FALSE(pro->place_toy(1, 1, {}));
    EXPECT_TRUE(pro->place_toy(2, 2, {}) && pro->place_toy(3, 3, {}));
    EXPECT_FALSE(pro->place_toy(4, 4, {}));
    // Removing toy 2 closes the gap, so toy 4 goes last.
    pro->setti_omotya.remove(2);
    EXPECT_TRUE(pro->place_toy(4, 4, {}));
    EXPECT_THAT(numbers(pro->setti_omotya), ElementsAre(1, 3, 4));
}

}  // namespace
}  // namespace mewcrest
