#pragma once

#include <vector>

#include "stage/container.h"

namespace mewcrest::Utility {

/// Draws the listed children of `container` that are further down in front of those further up. They trade places
/// only among themselves, and those that are off the display are skipped.
void sortY(const std::vector<stage::NodePtr>& objList, stage::Container& container);

}  // namespace mewcrest::Utility
