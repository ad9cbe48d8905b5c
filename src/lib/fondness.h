#pragma once

#include "lib/pro.h"

namespace mewcrest {

/// The tutorial's one meal is topped up to this fondness, which befriends the first cat.
inline constexpr int tutorial_fondness = 40;
/// The share of it that the meal itself is shown to give.
inline constexpr int tutorial_meal_gain = 3;

/// A food, and what one cat makes of it.
struct Serving {
    int food = 0;
    bool suki = false;   ///< Liked.
    bool kirai = false;  ///< Disliked, which wins over being liked.
    int gain = 0;        ///< The fondness it gives...
    int bonus = 0;       ///< ...and how much of that is the cat's own taste.
};

Serving serve(const Tables& tables, int cat, int food);

/// Gives a cat that is not yet a friend the fondness of a meal, eaten at `place`, and saves. True when that befriends
/// it. All that a befriending changes reaches the record in that one save.
bool feed(Pro& pro, int cat, const Serving& serving, platform::Point place);

/// How far a cat's fondness has come, in whole percent of its limit.
int fondness_percent(const CatRecord& cat);

/// Marks the food or area `no` as found out. True when it is among `entries` and was not known before.
bool reveal(OneBased<Reveal>& entries, int no);

}  // namespace mewcrest
