/*
 * Supplies the weighted draws and the lists that are dealt entry by entry and reshuffled after
 * each lap.
 */
#include "lib/chance.h"

#include <utility>

#include "common/my_util.h"

namespace mewcrest {

using MyUtil::xGetRandom;

OneBased<int> shuffle2(platform::Random& random, OneBased<int> list) {
    for (int last = list.count(); last >= 1; --last) {
        const int other = xGetRandom(random, 0, last);
        // Entries in front of `last` that no earlier swap touched keep their places.
        if (other == 0) break;
        std::swap(list[last], list[other]);
    }
    return list;
}

OneBased<int> shuffle1(platform::Random& random, const OneBased<int>& list, int entry0) {
    OneBased<int> shuffled = shuffle2(random, list);
    // Tests the original order, not the shuffled one, and the second attempt starts from the
    // original again.
    if (!list.empty() && list[list.count()] == entry0) shuffled = shuffle2(random, list);
    return shuffled;
}

int shuffle_matome(platform::Random& random, const OneBased<int>& list) {
    return list.empty() ? 0 : list[xGetRandom(random, 1, list.count())];
}

bool percent_draw(platform::Random& random, int percent) {
    return xGetRandom(random, 1, 100) <= percent;
}

void advance(CycledList& list, platform::Random& random) {
    // Assigning a whole new CycledList also puts the cursor back to its default. Each lap is
    // shuffled from the order of the last.
    if (++list.cursor > list.entries.count()) list = {.entries = shuffle1(random, list.entries)};
}

int deal(CycledList& list, platform::Random& random) {
    const int entry = list.current();
    advance(list, random);
    return entry;
}

}  // namespace mewcrest
