#pragma once

#include "common/one_based.h"
#include "platform/random.h"
#include "system/save_record.h"

namespace mewcrest {

/// A loosely shuffled copy of `list`. It works from the back and stops at the first draw of the unused entry 0, so
/// the front tends to stay as it was.
OneBased<int> shuffle2(platform::Random& random, OneBased<int> list);
/// Like `shuffle2`, but starts over once when the list's last entry equals `entry0`, the entry that never moves.
OneBased<int> shuffle1(platform::Random& random, const OneBased<int>& list, int entry0 = 0);
/// Any entry of `list`, so that repeats are weights. 0 when it is empty.
int shuffle_matome(platform::Random& random, const OneBased<int>& list);
/// True `percent` times in a hundred.
bool percent_draw(platform::Random& random, int percent);

/// Moves on to the next entry. After the last, the list is shuffled and starts again.
void advance(CycledList& list, platform::Random& random);
/// The current entry; the list moves on.
int deal(CycledList& list, platform::Random& random);

}  // namespace mewcrest
