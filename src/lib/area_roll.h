#pragma once

#include "lib/pro.h"

/// Which cat comes to which area of the island. Nothing here flushes.
namespace mewcrest {

/// How the map shows a cat.
enum class Acquaintance { unmet, met, befriended };

Acquaintance acquaintance(const CatRecord& cat);
/// There are cats in the areas, and all of them are befriended.
bool only_friends_in_areas(const Pro& pro);

/// What befriending cats has opened up.
struct UnlockTier {
    int open_areas = 0;   ///< Cats are rolled into the areas up to this one.
    int max_friends = 0;  ///< One roll seats no more befriended cats than this.
};

UnlockTier unlock_tier(int natukineko);
/// The highest cat number that a roll may seat after `esaNum` foods.
int cat_limit(const OneBased<CatUnlock>& neko_timing, int esaNum);

/// Draws cats for the open areas, at most `max_friends` of them befriended, and changes nothing. The roll and the
/// prediction both start from this.
Occupancy draw_areas(const Pro& pro, int max_friends);
/// One of the cat's territories, or 0 when it has none.
int draw_territory(const CatRecord& cat, platform::Random& random);

enum class Roll {
    skipped,   ///< Nothing changed: the tutorial is in its second half.
    tutorial,  ///< Cat 1 sits in area 1.
    rolled,    ///< New cats sit in the areas. If all were befriended, `tuika_neko` has run.
    fallback,  ///< The draw seated nobody, so the last open area got a cat, if one could be found.
};

/// Cats come out on the island: rolls the areas afresh.
Roll simanai_neko_deru(Pro& pro);

/// Adds (tuika) a cat that is not yet befriended to one of its territories. When every cat within the limit is
/// befriended, `esaNum` jumps ahead to let the next ones in.
void tuika_neko(Pro& pro);

}  // namespace mewcrest
