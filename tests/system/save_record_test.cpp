/*
 * Checks the JSON form of the save record and the rules of the lists inside it. Most tests start
 * from sound_record(), change one value through with(), and read the result back. Reading either
 * gives a record that writes out the same again, or throws a DamagedRecord whose message starts
 * with the key at fault. The later tests work on the areas, the floor and the photos directly,
 * where entry 0 of the stored lists is a filler and counting starts at 1.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "system/save_json.h"

namespace mewcrest {
namespace {

using nlohmann::json;

json sound_record() {
    SaveRecord record;
    record.ini = true;
    return write_record(record);
}

// Takes the record by value, so the caller's copy stays sound. A JSON pointer reaches nested
// entries, and indexing with it creates those that aren't there yet.
json with(json record, const std::string& path, const json& value) {
    record[json::json_pointer(path)] = value;
    return record;
}

// Turns the outcome into text that can be compared. Only DamagedRecord is caught, so any other
// exception still fails the test.
std::string complaint_about(const json& stored) {
    try {
        read_record(stored);
    } catch (const DamagedRecord& damage) {
        return damage.what();
    }
    return "accepted";
}

TEST(SaveRecord, KeepsWhateverPlayCanBringAbout) {
    const json changes = R"({
        "/mono/1/3": -250, "/okane": 99999999, "/natukineko": 21, "/tutSaveUp": -4, "/tutSaveX": 338.45,
        "/neko/7/name": "ヴω☆", "/neko/7/natsuki": 999, "/neko/7/syasinmai": 70000, "/neko/7/deattakaisu": 999,
        "/neko/7/gohan/2/x": "-12.35", "/setti_omotya/3/x": -140.5, "/deruArr/1/time": 1798306654321,
        "/dokoniArr": [0, 0], "/nanigaArr": [0, 0, 21], "/omotya_yobi/14/10": "21", "/omotya_indx/14": 10,
        "/soundNg": 0, "/install": 1, "/lastAppData": 4102444800, "/updateTime": 1.5, "/feverTime": 2,
        "/konkai_nyuka": 14, "/konkai_nyukaType": 2
    })"_json;
    for (const auto& [path, value] : changes.items()) {
        const json stored = with(sound_record(), path, value);
        // The diff is an empty array when nothing changed on the way through; otherwise the
        // failure prints the differing paths.
        EXPECT_EQ(json::diff(stored, write_record(read_record(stored))), json::array()) << path;
    }
}

TEST(SaveRecord, RefusesImpossibleValuesByName) {
    const json changes = R"({
        "/ini": "yes", "/okane": -1, "/esaNum": 1e30, "/natukineko": 22, "/tutEnd": 2, "/tutSave1": 1, "/tosi": 0.5,
        "/derunaiIdx": 0, "/otosimonoIdx": 36, "/omotya_indx/3": 11, "/deru_denai/2": "x", "/otosimonoArr/1": "99",
        "/deruArr/1/no": 99, "/nanigaArr": [0, 22], "/pointArr": [0, 0, 0, 0, 0, 0, 0, 0, 0], "/nyuka/2": [null, 1],
        "/neko/4": null, "/neko/5/name": 5, "/neko/6/syasinidx": 16, "/mono": {}, "/setti_omotya/1/no": 15,
        "/omiyage_kioku/6/syurui": 16, "/konkai_nyuka": 15, "/soundNg": "on", "/timeNum": null
    })"_json;
    for (const auto& [path, value] : changes.items()) {
        // Cuts out the top-level key: "/neko/5/name" gives "neko". Without a second slash, find
        // returns npos, and the huge count simply takes the rest, so "/okane" gives "okane".
        const std::string key = path.substr(1, path.find('/', 1) - 1);
        EXPECT_THAT(complaint_about(with(sound_record(), path, value)), testing::StartsWith(key + ": "));
    }

    // Every cat number here is one that could visit; only their count is one too high.
    json crowded = sound_record();
    for (int cat = 1; cat <= max_visitors + 1; ++cat) crowded["deruArr"][cat]["no"] = cat;
    EXPECT_EQ(complaint_about(crowded), "deruArr: too many visitors");
}

TEST(SaveRecord, ReadsBackTheTimesOfAClockAtEitherEnd) {
    for (const std::int64_t end :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        const auto now = static_cast<double>(end);
        SaveRecord record;
        record.ini = true;
        // As a double, the largest int64_t rounds up to 2^63, which no longer fits the type.
        // Dividing by 1000 before the cast brings it back into range.
        record.lastAppData = static_cast<std::int64_t>(now / 1000);
        record.saigono_kidou = record.timeNum = now;
        record.updateTime = record.feverTime = now;
        record.nyukaTiming[1] = record.deruArr.slots()[1].time = record.setti_omotya.slots()[1].time = now;

        const json stored = write_record(record);
        EXPECT_EQ(complaint_about(stored), "accepted") << end;
        const SaveRecord back = read_record(stored);
        // About 9.22e15 went in, so this field comes back limited to 9e15, while the times held as
        // doubles come back exactly.
        EXPECT_EQ(back.lastAppData, end > 0 ? 9e15 : -9e15);
        EXPECT_EQ(back.feverTime, now);
        EXPECT_EQ(back.setti_omotya.slots()[1].time, now);
    }
}

TEST(SaveRecord, NeedsEveryFirstRunKeyOnceItHasIni) {
    const json sound = sound_record();
    for (const auto& [key, value] : sound.items()) {
        json stored = sound;
        stored.erase(key);
        // Without "ini" the record counts as a first run and its other keys aren't checked, which
        // is also why the bad "okane" below passes.
        EXPECT_EQ(complaint_about(stored), key == "ini" ? "accepted" : key + ": missing");
    }
    EXPECT_FALSE(read_record({{"okane", "lots"}}).ini);
    EXPECT_FALSE(read_record(with(sound, "/ini", 0)).ini);
}

TEST(Occupancy, AMissingEntryReadsZeroAndAWriteMakesRoom) {
    Occupancy areas = read_record(with(sound_record(), "/dokoniArr", {nullptr, nullptr, 0})).areas;
    EXPECT_EQ(areas.count(), 0);
    EXPECT_EQ(areas.pointArr[7], 0);

    areas.place(4, 9);
    // Writing to entry 4 fills the entries before it with zeros, so the list ends up five long.
    EXPECT_EQ(areas.nanigaArr.entries, (std::vector{0, 0, 0, 0, 9}));
    EXPECT_EQ(areas.area_of(9), 4);
    EXPECT_TRUE(areas.encounter_pending(4));
}

TEST(Floor, KeepsItsSixSpotsWhateverIsPickedUp) {
    Floor floor;
    for (int spot = 1; spot <= floor_spots; ++spot) floor.slots()[spot].x = spot;
    for (int cat = 1; cat <= floor_spots; ++cat) EXPECT_TRUE(floor.add(cat, 4, FindType::gift));
    EXPECT_FALSE(floor.add(7, 4, FindType::gift));

    // Positions close up after a removal: the first call takes cat 2, the second cat 3, which has
    // moved into its place. The freed spots go to the end with their x of 2 and 3, so cat 9 lands
    // at x 2.
    floor.remove_at(2);
    floor.remove_at(2);
    EXPECT_THROW(floor[5], std::out_of_range);
    floor.add(9, 1, FindType::dropped);

    std::vector<std::pair<int, double>> lying;
    for (const FloorItem& item : floor.slots()) lying.emplace_back(item.no, item.x);
    EXPECT_EQ(lying, (decltype(lying){{1, 1}, {4, 4}, {5, 5}, {6, 6}, {9, 2}, {0, 3}}));
}

TEST(Photos, CloseUpAndNeverReuseASerial) {
    SaveRecord record;
    CatRecord& cat = record.neko[1];
    for (int photo = 1; photo <= max_photos; ++photo) EXPECT_TRUE(cat.add_photo());
    EXPECT_FALSE(cat.add_photo());

    cat.syasin.set_registered(3);
    cat.syasin.set_registered(4);
    // Photos are removed by serial, not by position, so asking for 2 again finds nothing. Of 15
    // photos 13 remain, and the next one gets serial 16 though 15 is free again.
    EXPECT_TRUE(cat.syasin.remove(15));
    EXPECT_TRUE(cat.syasin.remove(2));
    EXPECT_FALSE(cat.syasin.remove(2));
    cat.add_photo();
    EXPECT_EQ(cat.syasin.registered(), 4);

    const json stored = write_record(record)["neko"][1];
    EXPECT_EQ(stored["syasinidx"], 14);
    EXPECT_EQ(stored["syasinmai"], 16);
    EXPECT_EQ(stored["syasin"][2], R"({"aru": true, "no": 3, "touroku": false})"_json);
    EXPECT_EQ(stored["syasin"][14]["no"], 16);
    EXPECT_EQ(stored["syasin"][15], stored["syasin"][0]);
}

}  // namespace
}  // namespace mewcrest
