/*
 * Moves cats in and out of the plaza by comparing stored times with the clock. Departures run
 * before the toys' calls, so a place freed in a pass can be taken in the same pass.
 */
#include "lib/plaza_clock.h"

#include "common/my_util.h"
#include "lib/chance.h"
#include "lib/world_time.h"

namespace mewcrest {
namespace {

constexpr double stay = 10 * minute_ms;

void roll_gift(Pro& pro, int cat) {
    if (!percent_draw(pro.random, pro.neko[cat].kakuritu)) return;
    // Gift kinds are numbered after the dropped kinds, hence the lower bound.
    pro.omiyage_kioku.add(cat, MyUtil::xGetRandom(pro.random, dropped_kinds + 1, find_count), FindType::gift);
}

/// Does a cat come? A toy whose wait is over calls the next cat of its list.
void nekokuruka(Pro& pro, PlacedToy& toy, PlazaNews& news) {
    if (!toy.kouka || pro.deruArr.full() || pro.clock.now() < call_time(pro.tables, toy)) return;

    CycledList& calls = pro.omotya_yobi[toy.no];
    const int cat = calls.current();
    if (cat != 0 && !pro.neko[cat].fully_fond()) {
        advance(calls, pro.random);  // The next frame tries the next cat.
        return;
    }

    // The call is spent before the coin is dealt, so a toy whose cat stays away also waits for
    // rearm_toy.
    pro.spend_call(toy);
    if (cat == 0) return;
    const bool comes = deal(pro.deru_denai, pro.random) == 1;
    if (!comes || pro.deruArr.contains(cat)) return;

    // Clears the cat out of the areas first, so that it is not in two places at once.
    while (const int area = pro.areas().area_of(cat)) {
        pro.areas().vacate(area);
        news.area_vacated = true;
    }
    pro.deruArr.add({.no = cat});
    advance(calls, pro.random);
    news.cat_arrived = true;
}

}  // namespace

PlazaNews run_plaza_clock(Pro& pro) {
    PlazaNews news;
    if (pro.setti_omotya.empty()) return news;
    run_departures(pro);
    for (PlacedToy& toy : pro.setti_omotya) nekokuruka(pro, toy, news);
    return news;
}

void run_departures(Pro& pro) {
    const double now = pro.clock.now();
    for (int position = 1; position <= pro.deruArr.count();) {
        const Visitor visitor = pro.deruArr[position];
        // A visitor whose flag is not set has not been shown yet and stays, however long ago it
        // came.
        if (visitor.flag && visitor.time + stay <= now) {
            // The next visitor moves into this position, so the index stays put.
            pro.deruArr.remove_at(position);
            roll_gift(pro, visitor.no);
        } else {
            ++position;
        }
    }
}

double call_time(const Tables& tables, const PlacedToy& toy) {
    return toy.time + tables.hiroba_mati[toy.no] * minute_ms;
}

}  // namespace mewcrest
