#pragma once

#include "lib/pro.h"

/// How cats come to the plaza and leave it again. Nothing here flushes.
namespace mewcrest {

/// What a pass of the plaza clock did that the map has to show.
struct PlazaNews {
    bool cat_arrived = false;
    bool area_vacated = false;  ///< A cat left its area to come.
};

/// One frame of the plaza's life, for the map to run: departures, then each toy's call. Without a placed toy it does
/// nothing.
PlazaNews run_plaza_clock(Pro& pro);

/// Every visitor that was first shown ten minutes ago or more leaves, and may leave a gift.
void run_departures(Pro& pro);

/// When a placed toy's wait ends.
double call_time(const Tables& tables, const PlacedToy& toy);

}  // namespace mewcrest
