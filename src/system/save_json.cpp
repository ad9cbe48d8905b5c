/*
 * Turns the save record into JSON and back, and refuses stored values that do not fit. Each Object
 * below is one list of keys that serves both directions: a line gives the JSON key, the field and
 * the form its value takes. write_record and read_record go through save_record, which hands the
 * same key and record to the five group functions. Key strings and forms together are the file's
 * layout, so changing either one affects how records already stored are read.
 */
#include "system/save_json.h"

#include "system/json_forms.h"

namespace mewcrest {
namespace {

using namespace form;

constexpr Boolean boolean;
constexpr Text text;
constexpr Real real;
constexpr Whole integer;
// Serves bool and int fields alike, as in ini and nekoWord_now. Other bool fields, such as
// tutSave1, use boolean instead, so a field's type does not tell which form its key has.
constexpr Whole bit{0, 1};
constexpr Whole tally{.min = 0};
constexpr Whole cat_or_none{0, cat_count};
constexpr Spelled spelled_real{real};
constexpr Seconds seconds{{-exact_limit, exact_limit}};

/// An area list may be short or have holes, and its entry 0 is 0.
struct ByArea {
    Whole entry;

    // Goes out at its present length: a list that was never written to becomes an empty array.
    Json write(const AreaList& list) const { return list.entries; }
    void read(const Json& json, AreaList& list) const {
        require(json.is_array(), "not a list");
        require(json.size() <= area_count + 1, "wrong length");
        // Zeros come first, so that entry 0, which the loop skips, and null holes both read 0. A
        // stored [null, null, 4] becomes 0, 0, 4; area 3 then lies past the end, and AreaList
        // reads it as 0 too.
        list.entries.assign(json.size(), 0);
        for (std::size_t area = 1; area < json.size(); ++area) {
            if (!json[area].is_null()) at(std::to_string(area), [&] { entry.read(json[area], list.entries[area]); });
        }
    }
};

constexpr Object photo_slot{[](auto& key, auto& slot) {
    key("no", slot.no, tally);
    // Computed from no at the call, so there is no field behind it that a read could fill.
    key.derived("aru", slot.no != 0, boolean);
    key("touroku", slot.touroku, boolean);
}};

/// The photo slots are the one list whose entry 0 is a blank entry.
struct PhotoSlots {
    Json write(const Photos& photos) const {
        Json json = List{photo_slot}.write(photos.slots());
        // Entry 0 belongs to no photo, but the file holds a full slot object there, made by the
        // same form as the real ones.
        json[0] = photo_slot.write(PhotoSlot{});
        return json;
    }
    void read(const Json& json, Photos& photos) const { List{photo_slot}.read(json, photos.slots()); }
};

constexpr Object unplaced_reveal{[](auto& key, auto& entry) {
    key("no", entry.no, tally);
    key("flag", entry.flag, boolean);
}};

constexpr Object reveal{[](auto& key, auto& entry) {
    // Runs the two keys above on the larger entry, so no and flag are declared in one place and x
    // and y are added to them.
    unplaced_reveal.keys(key, entry);
    key("x", entry.x, spelled_real);
    key("y", entry.y, spelled_real);
}};

constexpr Object cat_record{[](auto& key, auto& cat) {
    key("no", cat.no, cat_or_none);
    key("rea", cat.rea, integer);
    key("farstnatuki", cat.farstnatuki, integer);
    key("natukilimit", cat.natukilimit, integer);
    // The key starts with a digit, which a C++ name cannot, so key and field differ. The string
    // has to stay as it is to match stored records.
    key("1tonatuki", cat.ittonatuki, integer);
    key("aogi", cat.aogi, integer);
    key("seikaku", cat.seikaku, text);
    key("kakuritu", cat.kakuritu, integer);
    key("kiteiaogi", cat.kiteiaogi, integer);

    key("name", cat.name, text);
    key("zikan", cat.zikan, text);
    key("deai", cat.deai, bit);
    key("natsuki", cat.natsuki, tally);
    key("hazimete", cat.hazimete, boolean);
    key("deattakaisu", cat.deattakaisu, Whole{0, max_encounters});

    key("syasin", cat.syasin, PhotoSlots{});
    // The argument is evaluated after syasin has been handled, so on a read it counts the photos
    // just loaded. Moved above that line, it would count the slots as they were before.
    key.derived("syasinidx", cat.syasin.count(), Whole{0, max_photos});
    key.optional("syasinmai", cat.syasinmai, tally);

    key("gohan", cat.gohan, List{reveal});
    key("nawabari", cat.nawabari, List{reveal});
    key("omotya", cat.omotya, List{reveal});
    key("kiraigohan", cat.kiraigohan, List{unplaced_reveal});
}};

constexpr Object visitor{[](auto& key, auto& entry) {
    key("no", entry.no, cat_or_none);
    key("time", entry.time, real);
    key("flag", entry.flag, boolean);
}};

constexpr Object placed_toy{[](auto& key, auto& toy) {
    key("no", toy.no, Whole{0, toy_count});
    key("x", toy.x, real);
    key("y", toy.y, real);
    key("time", toy.time, real);
    key("sakuzyo", toy.sakuzyo, integer);
    key("kouka", toy.kouka, boolean);
}};

constexpr Object floor_item{[](auto& key, auto& item) {
    key("no", item.no, cat_or_none);
    key("x", item.x, spelled_real);
    key("y", item.y, spelled_real);
    key("syurui", item.syurui, Whole{0, find_count});
    // Bounded by the enumerator's number: none is 0, gift 1, dropped 2. An enumerator inserted
    // between them would shift the meaning of items already stored.
    key("type", item.type, Whole{0, static_cast<int>(FindType::dropped)});
}};

void app_keys(auto& key, auto& record) {
    key("ini", record.ini, bit);
    key("titleSusunda", record.titleSusunda, bit);
    key("imamadeCnt", record.imamadeCnt, tally);
    key("review", record.review, bit);
    key("reviewPop", record.reviewPop, bit);
    key("pushFlg", record.pushFlg, bit);
    key("pushNg", record.pushNg, bit);
    key("soundNg", record.soundNg, bit);
    key("install", record.install, bit);
    key("lastAppData", record.lastAppData, seconds);
    key("saigono_kidou", record.saigono_kidou, real);

    key("tosi", record.tosi, integer);
    // Months and days count from 1, hours and minutes from 0. A new record's 2, 15, 0 and 0 lie
    // within these ranges.
    key("tuki", record.tuki, Whole{1, 12});
    key("niti", record.niti, Whole{1, 31});
    key("zi", record.zi, Whole{0, 23});
    key("hun", record.hun, Whole{0, 59});
}

void tutorial_keys(auto& key, auto& record) {
    key("tutHalf", record.tutHalf, bit);
    key("tutEnd", record.tutEnd, bit);
    key("kiraiFlag", record.kiraiFlag, bit);
    key("omiyage_dasita", record.omiyage_dasita, bit);

    key("tutSave1", record.tutSave1, boolean);
    key("tutSave2", record.tutSave2, boolean);
    key("tutSave3", record.tutSave3, boolean);
    key("tutSave4", record.tutSave4, boolean);
    key("tutSave5", record.tutSave5, boolean);
    key("tutSaveUp", record.tutSaveUp, integer);
    key("tutSavekouka", record.tutSavekouka, integer);
    key("tutSaveX", record.tutSaveX, real);
    key("tutSaveY", record.tutSaveY, real);
}

void island_keys(auto& key, auto& record) {
    key("neko", record.neko, List{cat_record});
    key("nekoWord_now", record.nekoWord_now, grid(bit));
    // Both bounds are the same, so one value alone fits: a record made for another number of cats
    // does not load.
    key("nekonokazu", record.nekonokazu, Whole{cat_count, cat_count});
    key("natukineko", record.natukineko, Whole{0, cat_count});
    key("mitukeneko", record.mitukeneko, integer);
    key("esaNum", record.esaNum, tally);
    key("erabareta", record.erabareta, integer);
    key("konkaiNumber", record.konkaiNumber, integer);

    key("dokoniArr", record.areas.dokoniArr, ByArea{bit});
    key("nanigaArr", record.areas.nanigaArr, ByArea{cat_or_none});
    key("pointArr", record.areas.pointArr, ByArea{bit});

    key("pushSettei", record.pushSettei, bit);
    key("pushMita", record.pushMita, integer);
    // The field names repeat those of the current areas, and only the push_ prefix keeps the two
    // sets apart in the file.
    key("push_dokoniArr", record.predicted_areas.dokoniArr, ByArea{bit});
    key("push_nanigaArr", record.predicted_areas.nanigaArr, ByArea{cat_or_none});
    key("push_pointArr", record.predicted_areas.pointArr, ByArea{bit});
    key("timeNum", record.timeNum, real);
    key("updateTime", record.updateTime, real);
    key("feverTime", record.feverTime, real);
}

void shop_keys(auto& key, auto& record) {
    key("okane", record.okane, Whole{0, max_money});
    key("mono", record.mono, grid(integer));
    key("newkesu", record.newkesu, grid(bit));
    key("nyuka", record.nyuka, grid(bit));
    key("nyukaTiming", record.nyukaTiming, List{real});
    key("konkai_nyuka", record.konkai_nyuka, Whole{0, shop_items});
    key("konkai_nyukaType", record.konkai_nyukaType, Whole{0, shop_rows});
}

void plaza_keys(auto& key, auto& record) {
    key("deruArr", record.deruArr.slots(), List{visitor});
    key("hirobaIndex", record.hirobaIndex, Whole{0, max_visitors});
    key("setti_omotya", record.setti_omotya.slots(), short_list(placed_toy));
    key("setti_zumi", record.setti_zumi, Whole{0, max_placed_toys});
    key("omiyage_kioku", record.omiyage_kioku.slots(), List{floor_item});
    key("omiyagesu", record.omiyagesu, Whole{0, floor_spots});
    key("hirobaFast", record.hirobaFast, bit);

    constexpr List cats{Spelled{cat_or_none}};
    key("deru_denai", record.deru_denai.entries, List{Spelled{bit}});
    // Cursors start at 1 because CycledList uses them as positions in its one-based entries.
    key("derunaiIdx", record.deru_denai.cursor, Whole{1, coin_count});
    key("otosimonoArr", record.otosimonoArr.entries, cats);
    key("otosimonoIdx", record.otosimonoArr.cursor, Whole{1, owner_count});
    // One list of structs in memory is two parallel arrays in the file. Each Member picks a single
    // field out of every element, so this line and the next carry the two halves of the same toys'
    // lists, matched by position.
    key("omotya_yobi", record.omotya_yobi, List{Member{&CycledList::entries, cats}});
    key("omotya_indx", record.omotya_yobi, List{Member{&CycledList::cursor, Whole{1, call_list_length}}});
}

constexpr Object save_record{[](auto& key, auto& record) {
    app_keys(key, record);
    tutorial_keys(key, record);
    island_keys(key, record);
    shop_keys(key, record);
    plaza_keys(key, record);
}};

}  // namespace

// Does not look at ini. A record written while it is false comes back from read_record as a new
// one, whatever else it held.
Json write_record(const SaveRecord& record) {
    return save_record.write(record);
}

SaveRecord read_record(const Json& stored) {
    // Has to come first: contains answers false for anything but an object, so a stored array
    // would otherwise pass for a first run.
    require(stored.is_object(), "not an object");
    SaveRecord record;
    // The contains test guards the lookup, since operator[] on a const object requires the key to
    // exist. With ini at 0 the other keys are not looked at, and the caller gets the first-run
    // values.
    if (!stored.contains("ini") || stored["ini"] == 0) return record;

    save_record.read(stored, record);
    // Goes over every slot, because count() stops at the first free one and a loaded list may have
    // gaps: the numbers 3, 0, 5 give 2 here but 1 there.
    const auto visitors = std::ranges::count_if(record.deruArr.slots(), [](const Visitor& cat) { return cat.no != 0; });
    // The roster has cat_count slots but its own limit of max_visitors, so a list that fits the
    // slots can still hold too many.
    require(visitors <= max_visitors, "deruArr: too many visitors");
    return record;
}

}  // namespace mewcrest
