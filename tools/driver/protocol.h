#pragma once

#include <string>

#include "driver/driver.h"

namespace drive {

/// Carries out one command line, and answers with one line of JSON. The commands are listed in docs/driver.md.
std::string answer(Driver& driver, const std::string& line);

}  // namespace drive
