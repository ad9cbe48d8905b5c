#pragma once

#include <functional>
#include <string>

#include "play/plaza_visit.h"

/// One step on the way to a place in the game, for the tables of places that the flow tests visit.
using Step = std::function<void(PlazaVisit&)>;

/// The step that taps `path`.
inline Step tapping(std::string path) {
    return [path = std::move(path)](PlazaVisit& player) { player.tap(path); };
}
