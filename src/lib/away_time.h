#pragma once

#include <string>

#include "lib/pro.h"

/// What happens on the island while the player is away, and the notifications that tell of it.
namespace mewcrest {

/// Where the notifications go.
class LocalPush {
public:
    virtual ~LocalPush() = default;

    /// Shows `msg` in `sec` seconds, unless notifications are off.
    virtual void reserveLocalPush(int sec, const std::string& msg) = 0;
    /// Cancels all that are waiting.
    virtual void resetLocalPush() = 0;
};

// On leaving, in this order:

/// Next time's preview: predicts the cats in the areas, flushes, and announces one that has been met but not won.
void zikai_yokoku(Pro& pro, LocalPush& push);
/// Announces the time when dropped items (otosimono) will have filled the plaza floor.
void otosimono_push(const Pro& pro, LocalPush& push);
/// Announces the first cat that a toy is going to call to the plaza (hiroba).
void hiroba_kuruka_push(const Pro& pro, LocalPush& push);

// On returning, in this order:

/// After twenty minutes or more the prediction comes true; sooner, it is dropped. Cancels the notifications.
void pushTime_check(Pro& pro, LocalPush& push);
/// Dropped items pile up (hueru): one for every half hour since the player left.
void otosimono_hueru(Pro& pro);

}  // namespace mewcrest
