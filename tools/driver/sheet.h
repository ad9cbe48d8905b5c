#pragma once

#include <string>
#include <vector>

#include "stage/stage.h"

namespace drive {

/// A picture of symbols in a grid. Each entry is "SYMBOL" or "SYMBOL:FRAME".
platform::Image draw_sheet(stage::Stage& stage, const std::vector<std::string>& entries, double scale);

}  // namespace drive
