/*
 * Holds the running game between the save record and the scenes. Loading refreshes the record from
 * the tables and then takes the copies out of it; saving puts them back and flushes. Members that
 * refer into the record need no copying, but the placed toys go back separately through store_toys
 * and store_call. In the tutorial a separate set of areas can cover the record's.
 */
#include "lib/pro.h"

#include <algorithm>

#include "common/my_util.h"
#include "lib/chance.h"
#include "lib/new_game.h"
#include "lib/plaza_clock.h"
#include "lib/world_time.h"

namespace mewcrest {
namespace {

constexpr int stage_height = 960;
constexpr double roll_interval = 5 * minute_ms;
constexpr int first_items = 3;
constexpr int first_items_owner = 2;

int draw_dropped_kind(platform::Random& random) {
    return MyUtil::xGetRandom(random, 1, dropped_kinds);
}

}  // namespace

Pro::Pro(SaveStore& store, const platform::Assets& assets, const platform::Clock& clock, platform::Random& random,
         int displayHeight)
    : so(store), clock(clock), random(random), tables(assets), displayDifferHeight(displayHeight - stage_height) {}

void Pro::create_record_if_new() {
    if (so.data.ini) return;
    // Assigns into the existing object, so the references that Pro holds into so.data stay valid.
    so.data = new_game(tables, random);
    so.flush();
}

void Pro::_data_base() {
    SaveRecord& record = so.data;
    note_today();
    tidy_lists();
    // Comes after tidy_lists, so each floor slot gets its own position whatever the packing moved.
    apply_tables(tables, record);
    record.konkaiNumber = 0;

    static_cast<Progress&>(*this) = static_cast<const Progress&>(record);
    // The island steps are not saved, so a finished tutorial has to set them again at each load.
    if (tutEnd) finish_tutorial();
    konkai_nyuka = record.konkai_nyuka;
    konkai_nyukaType = record.konkai_nyukaType;
    deru_denai = record.deru_denai;
    otosimonoArr = record.otosimonoArr;
    omotya_yobi = record.omotya_yobi;
    for (const PlacedToy& toy : record.setti_omotya.slots()) {
        if (toy.no != 0 && !setti_omotya.contains(toy.no)) setti_omotya.add(toy);
    }

    so.flush();
    // Runs after the flush, so the items and hirobaFast wait together for a later one.
    lay_first_items();
}

void Pro::note_today() {
    SaveRecord& record = so.data;
    const platform::Date today = clock.today();
    const bool new_year = record.tosi < today.year;
    // A new year counts as a new month, and a new month accepts a smaller day: going from December
    // 31 to January 1 updates all three fields.
    const bool new_month = new_year || record.tuki < today.month;
    if (!new_month && record.niti >= today.day) return;

    if (new_year) record.tosi = today.year;
    if (new_month) record.tuki = today.month;
    record.niti = today.day;
    record.zi = MyUtil::xGetRandom(random, 0, 23);
    record.hun = 0;
}

void Pro::tidy_lists() {
    for (FloorItem& item : omiyage_kioku.slots()) {
        // Incomplete items are emptied first so that pack can close the gaps.
        if (item.syurui == 0 || item.type == FindType::none) item.clear();
    }
    omiyage_kioku.pack();
    deruArr.pack();
    for (CatRecord& cat : neko) cat.syasin.pack();
}

void Pro::lay_first_items() {
    if (so.data.hirobaFast) return;
    for (int i = 0; i < first_items; ++i) {
        omiyage_kioku.add(first_items_owner, draw_dropped_kind(random), FindType::dropped);
    }
    // Straight into the record, so that whichever flush stores the items stores this too.
    so.data.hirobaFast = true;
}

void Pro::data_hozon() {
    run_departures(*this);
    write_back();
}

void Pro::write_back() {
    // Has to precede the copying of Progress, or this save would miss tutHalf.
    if (tut8) tutHalf = true;
    kirumae_kosu = omiyage_kioku.count();

    SaveRecord& record = so.data;
    static_cast<Progress&>(record) = static_cast<const Progress&>(*this);
    record.konkai_nyuka = konkai_nyuka;
    record.konkai_nyukaType = konkai_nyukaType;
    record.deru_denai = deru_denai;
    record.otosimonoArr = otosimonoArr;
    record.omotya_yobi = omotya_yobi;
    record.hirobaIndex = deruArr.count();
    record.omiyagesu = omiyage_kioku.count();
    so.flush();
}

void Pro::set_areas(const Occupancy& areas) {
    so.data.areas = areas;
    tutorial_areas_.reset();
}

void Pro::seat_tutorial_cat() {
    tutorial_areas_ = Occupancy::vacant();
    tutorial_areas_->place(1, 1);
}

void Pro::reseat_tutorial_cat() {
    // Kept aside because seating the cat replaces the whole Occupancy, its pointArr included.
    const AreaList pending = areas().pointArr;
    seat_tutorial_cat();
    areas().pointArr = pending;
}

void Pro::change_areas(const auto& change) {
    if (tutorial_areas_) change(*tutorial_areas_);
    // The record is changed too, since the tutorial's areas are a separate object that is never
    // saved.
    change(so.data.areas);
    so.flush();
}

void Pro::point_kesu(int stageNo) {
    change_areas([stageNo](Occupancy& areas) { areas.pointArr.set(stageNo, 0); });
}

void Pro::nige_update(int stageNo) {
    change_areas([stageNo](Occupancy& areas) {
        areas.dokoniArr.set(stageNo, 0);
        areas.nanigaArr.set(stageNo, 0);
    });
}

void Pro::restart_roll_clock() {
    five_time = clock.now();
    // roll_due compares the time of leaving with this mark: leaving after six minutes makes a roll
    // due, leaving after four does not, however long the next scene lasts.
    five_time_meyasu = five_time + roll_interval;
}

void Pro::reset_stock_for_tutorial() {
    mono = newkesu = nyuka = empty_stock();
    nyuka[food_row][1] = nyuka[toy_row][1] = 1;
}

void Pro::finish_tutorial() {
    tutHalf = tutEnd = true;
    tut = tut2 = tut4 = tut5 = tut6 = tut7 = tut8 = true;
}

void Pro::earn(double amount) {
    // The sum is clamped as a double before the cast, so a huge amount cannot overflow int. A
    // negative amount stops at 0.
    okane = static_cast<int>(std::clamp<double>(okane + amount, 0, max_money));
}

bool Pro::drop_item() {
    // Checked before dealing, so a full floor uses up no owner from the list.
    if (omiyage_kioku.full() || otosimonoArr.current() == 0) return false;
    const int kind = draw_dropped_kind(random);
    return omiyage_kioku.add(deal(otosimonoArr, random), kind, FindType::dropped);
}

bool Pro::place_toy(int no, int row, platform::Point at) {
    return !setti_omotya.contains(no) &&
           setti_omotya.add({.no = no, .x = at.x, .y = at.y, .time = clock.now(), .sakuzyo = row, .kouka = true});
}

void Pro::rearm_toy(PlacedToy& toy) {
    // This step in the call list is a copy that waits for the next save, whereas store_call puts
    // the time and kouka into the record at once.
    advance(omotya_yobi[toy.no], random);
    toy.time = clock.now();
    toy.kouka = true;
    store_call(toy);
}

void Pro::spend_call(PlacedToy& toy) {
    toy.kouka = false;
    store_call(toy);
}

void Pro::store_call(const PlacedToy& toy) {
    OneBased<PlacedToy>& slots = so.data.setti_omotya.slots();
    // Looks the toy up by number, not position. A toy placed since the last store_toys has no
    // entry yet, and nothing is written.
    const auto stored = std::ranges::find(slots, toy.no, &PlacedToy::no);
    if (stored == slots.end()) return;
    stored->time = toy.time;
    stored->kouka = toy.kouka;
}

void Pro::store_toys() {
    so.data.setti_omotya = setti_omotya;
    so.data.setti_zumi = setti_omotya.count();
}

}  // namespace mewcrest
