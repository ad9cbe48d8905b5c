/*
 * Turns the time between leaving and returning into cats, dropped items and notifications. On
 * leaving, zikai_yokoku stores a prediction in the save record and flushes it, while the other two
 * announcements are worked out from the toys' waits and the free floor spots without changing the
 * game. On returning, pushTime_check consumes the prediction, and otosimono_hueru then makes up
 * for the dropped items.
 */
#include "lib/away_time.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "lib/area_roll.h"
#include "lib/chance.h"
#include "lib/plaza_clock.h"
#include "lib/world_time.h"

namespace mewcrest {
namespace {

constexpr double prediction_delay = 20 * minute_ms;
constexpr double sighting_delay = 40 * minute_ms;
constexpr double drop_interval = 30 * minute_ms;
constexpr double arrival_margin = minute_ms;

// Caps the value before the cast, because converting a double beyond the range of int is
// undefined. Fractions of a second are cut off.
int whole_seconds(double ms) {
    return static_cast<int>(std::min<double>(ms / second_ms, std::numeric_limits<int>::max()));
}

/// A cat that has been met but not befriended, or 0.
int draw_sighted_cat(const Pro& pro) {
    OneBased<int> cats;
    for (const CatRecord& cat : pro.neko) {
        if (acquaintance(cat) == Acquaintance::met) cats.push_back(cat.no);
    }
    return shuffle_matome(pro.random, cats);
}

/// Every third cat is always seen in its second territory.
int draw_sighting_area(const CatRecord& cat, platform::Random& random) {
    // Cat 6 goes to its second territory if it has one, cat 7 to a random one.
    const int second = cat.nawabari[2].no;
    return cat.no % 3 == 0 && second != 0 ? second : draw_territory(cat, random);
}

/// Will one come, I wonder? How long until `toy` has brought a cat, if it is going to with the coin at `derukana`.
std::optional<double> hiroba_kurukana(const Pro& pro, const PlacedToy& toy, int derukana) {
    const double wait = call_time(pro.tables, toy) - pro.clock.now();
    if (!toy.kouka || pro.deruArr.full() || wait < 0) return std::nullopt;

    const int cat = pro.omotya_yobi[toy.no].current();
    if (cat == 0 || !pro.neko[cat].fully_fond() || pro.deruArr.contains(cat)) return std::nullopt;
    // The same coin test as in nekokuruka, but read without dealing, so the forecast uses up no
    // coin.
    if (pro.deru_denai.entries[derukana] != 1) return std::nullopt;
    return wait + arrival_margin;
}

/// Makes the prediction come true (hanei).
void pushmita_hanei(Pro& pro) {
    pro.set_areas(pro.so.data.predicted_areas);
    pro.so.data.pushMita = 0;
}

}  // namespace

void zikai_yokoku(Pro& pro, LocalPush& push) {
    SaveRecord& record = pro.so.data;
    // A prediction still pending is kept, not drawn again.
    if (!record.pushFlg || record.pushSettei || !record.tutEnd) return;

    // With area_count as the cap, the friend limit of the tier never applies here.
    Occupancy areas = draw_areas(pro, area_count);
    const int sighted = draw_sighted_cat(pro);
    if (sighted == 0) return;
    const CatRecord& cat = pro.neko[sighted];
    int area = areas.area_of(sighted);
    if (area == 0) area = draw_sighting_area(cat, pro.random);
    if (area == 0) return;
    areas.place(area, sighted);

    record.predicted_areas = areas;
    record.timeNum = pro.clock.now();
    // The prediction is due before the notification: a player back after 25 minutes already meets
    // the predicted cats.
    record.updateTime = record.timeNum + prediction_delay;
    record.feverTime = record.timeNum + sighting_delay;
    record.pushSettei = true;
    pro.so.flush();
    push.reserveLocalPush(whole_seconds(sighting_delay),
                          pro.tables.erea_nameArr[area] + "で" + cat.name + "をみかけました");
}

void otosimono_push(const Pro& pro, LocalPush& push) {
    if (pro.omiyage_kioku.full()) return;
    push.reserveLocalPush(whole_seconds(pro.omiyage_kioku.room() * drop_interval), "広場に落し物がいっぱいです！");
}

void hiroba_kuruka_push(const Pro& pro, LocalPush& push) {
    std::optional<double> soonest;
    // Walks a local cursor over the coins, one per toy even if that toy calls nobody, and wraps to
    // 1 after coin_count.
    int coin = pro.deru_denai.cursor;
    for (const PlacedToy& toy : pro.setti_omotya) {
        if (const auto wait = hiroba_kurukana(pro, toy, coin)) soonest = std::min(*wait, soonest.value_or(*wait));
        coin = coin % coin_count + 1;
    }
    if (soonest) push.reserveLocalPush(whole_seconds(*soonest), "広場にねこが来ました");
}

void pushTime_check(Pro& pro, LocalPush& push) {
    SaveRecord& record = pro.so.data;
    if (record.pushSettei && record.tutEnd) {
        if (std::min<double>(record.updateTime, record.feverTime) <= pro.clock.now()) pushmita_hanei(pro);
        // Cleared whether the prediction was used or dropped; otherwise zikai_yokoku would refuse
        // to make the next one.
        record.pushSettei = false;
        pro.so.flush();
    }
    push.resetLocalPush();
}

void otosimono_hueru(Pro& pro) {
    const double away = pro.clock.now() - pro.so.data.saigono_kidou;
    // The comparison is strict: 95 minutes away gives three items, exactly 30 minutes none.
    for (int item = 1; item <= floor_spots && away > item * drop_interval; ++item) pro.drop_item();
}

}  // namespace mewcrest
