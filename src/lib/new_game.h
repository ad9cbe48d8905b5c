#pragma once

#include "lib/tables.h"
#include "platform/random.h"
#include "system/save_record.h"

namespace mewcrest {

/// The record of a player who has just begun.
SaveRecord new_game(const Tables& tables, platform::Random& random);

/// Writes over `record` what the tables decide: each cat's traits and tastes, and the spots on the plaza floor.
void apply_tables(const Tables& tables, SaveRecord& record);

}  // namespace mewcrest
