#pragma once

#include "play/player.h"

// What must hold of a saved game. Each check lists what is wrong, in words.
using Faults = std::vector<std::string>;

/// The record in `folder` loads, agrees with itself and has the files of its photos.
Faults faults_on_disk(const ScratchFolder& folder);

/// Everything that the player has at this moment, whether saved or not.
mewcrest::SaveRecord belongings(Player& player);
/// What the player had `before` closing the game and has no more `after` starting it again.
Faults lost_by_closing(const mewcrest::SaveRecord& before, const mewcrest::SaveRecord& after);
/// The same for what even a kill must spare: the cats met, their fondness and their photos.
Faults lost_by_killing(const mewcrest::SaveRecord& before, const mewcrest::SaveRecord& after);
