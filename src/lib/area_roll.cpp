#include "lib/area_roll.h"

#include "lib/chance.h"

namespace mewcrest {
namespace {

constexpr int max_refusals = 100;
constexpr int first_cats = 3;
/// Past the end of a table this long, and after this many foods, every cat comes.
constexpr int full_table_rows = 13;
constexpr int all_cats_foods = 400;

bool rolls_have_begun(const Pro& pro) {
    return pro.tutEnd && pro.neko[1].hazimete;
}

/// The first row whose threshold is `foods` or more, or 0.
int first_row_from(const OneBased<CatUnlock>& rows, int foods) {
    for (int row = 1; row <= rows.count(); ++row) {
        if (rows[row].threshold >= foods) return row;
    }
    return 0;
}

/// The limit that holds until `row` is reached. Row 0 lies past the table's end.
int limit_before(const OneBased<CatUnlock>& rows, int row, int esaNum) {
    if (row > 1) return rows[row - 1].highest_cat;
    return row == 0 && rows.count() >= full_table_rows && esaNum >= all_cats_foods ? cat_count : first_cats;
}

/// By area, 1 where a cat is wanted. Area 1 takes the first mark and is never shuffled.
OneBased<int> mark_areas(platform::Random& random, int marks) {
    const int first = marks >= 1;
    OneBased<int> others;
    for (int area = 2; area <= area_count; ++area) others.push_back(area <= marks);
    for (int i = 0; i < marks; ++i) others = shuffle1(random, others, first);

    OneBased<int> marked{first};
    for (const int mark : others) marked.push_back(mark);
    return marked;
}

/// A cat of `area` that is within the limit and neither seated nor in the plaza, or 0 when none turns up.
int draw_cat(const Pro& pro, int area, const Occupancy& seated) {
    const int limit = cat_limit(pro.tables.neko_timing, pro.esaNum);
    for (int refusals = 0; refusals < max_refusals; ++refusals) {
        const int cat = shuffle_matome(pro.random, pro.tables.bunpArr[area]);
        if (cat <= limit && seated.area_of(cat) == 0 && !pro.deruArr.contains(cat)) return cat;
    }
    return 0;
}

bool is_friend(const Pro& pro, int cat) {
    return acquaintance(pro.neko[cat]) == Acquaintance::befriended;
}

OneBased<int> not_befriended(const Pro& pro, int limit) {
    OneBased<int> cats;
    for (int cat = 1; cat <= limit; ++cat) {
        if (!pro.neko[cat].hazimete) cats.push_back(cat);
    }
    return cats;
}

}  // namespace

Acquaintance acquaintance(const CatRecord& cat) {
    if (!cat.deai) return Acquaintance::unmet;
    return cat.hazimete ? Acquaintance::befriended : Acquaintance::met;
}

bool only_friends_in_areas(const Pro& pro) {
    for (int area = 1; area <= area_count; ++area) {
        const int cat = pro.areas().cat_in(area);
        if (cat != 0 && !is_friend(pro, cat)) return false;
    }
    return pro.areas().count() > 0;
}

UnlockTier unlock_tier(int natukineko) {
    if (natukineko < 5) return {.open_areas = 3, .max_friends = 2};
    if (natukineko < 10) return {.open_areas = 5, .max_friends = 3};
    return {.open_areas = area_count, .max_friends = 4};
}

int cat_limit(const OneBased<CatUnlock>& neko_timing, int esaNum) {
    return limit_before(neko_timing, first_row_from(neko_timing, esaNum), esaNum);
}

Occupancy draw_areas(const Pro& pro, int max_friends) {
    const OneBased<int> marked = mark_areas(pro.random, shuffle_matome(pro.random, pro.tables.hikiArr));
    Occupancy areas = Occupancy::vacant();
    int friends = 0;
    for (int area = 1; area <= unlock_tier(pro.natukineko).open_areas; ++area) {
        const int cat = marked[area] != 0 ? draw_cat(pro, area, areas) : 0;
        if (cat == 0 || (is_friend(pro, cat) && ++friends > max_friends)) continue;
        areas.place(area, cat);
    }
    return areas;
}

int draw_territory(const CatRecord& cat, platform::Random& random) {
    OneBased<int> areas;
    for (const Reveal& territory : cat.nawabari) {
        if (territory.no != 0) areas.push_back(territory.no);
    }
    return shuffle_matome(random, areas);
}

Roll simanai_neko_deru(Pro& pro) {
    if (!rolls_have_begun(pro)) {
        if (pro.tutHalf) return Roll::skipped;
        pro.seat_tutorial_cat();
        return Roll::tutorial;
    }

    const UnlockTier tier = unlock_tier(pro.natukineko);
    pro.set_areas(draw_areas(pro, tier.max_friends));
    if (pro.areas().count() == 0) {
        pro.areas().place(tier.open_areas, draw_cat(pro, tier.open_areas, pro.areas()));
        return Roll::fallback;
    }
    if (only_friends_in_areas(pro)) tuika_neko(pro);
    return Roll::rolled;
}

void tuika_neko(Pro& pro) {
    if (!rolls_have_begun(pro)) return;

    // Here a threshold counts as soon as it is reached; the roll waits until it is passed.
    const OneBased<CatUnlock>& rows = pro.tables.neko_timing;
    const int row = first_row_from(rows, pro.esaNum + 1);
    OneBased<int> candidates = not_befriended(pro, limit_before(rows, row, pro.esaNum));
    if (candidates.empty() && row > 1) {
        pro.esaNum = rows[row].threshold;
        candidates = not_befriended(pro, rows[row].highest_cat);
    }
    if (candidates.empty()) return;

    const int cat = shuffle_matome(pro.random, candidates);
    if (const int area = draw_territory(pro.neko[cat], pro.random)) pro.areas().place(area, cat);
}

}  // namespace mewcrest
