#pragma once

#include <optional>

#include "driver/driver.h"

namespace drive {

/// The driver's command line. Nothing when it only asked for the help, which has been printed. Throws one line for a
/// bad option.
std::optional<Options> read_options(int argc, const char* const* argv);

}  // namespace drive
