#pragma once

#include <cstdlib>
#include <ranges>
#include <string>

// The environment makes these tests as long as one likes. See the README in this folder.

inline int from_environment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : otherwise;
}

/// `SOAK_SEEDS` seeds, or else `count`, from `SOAK_SEED` on.
inline auto seeds(int count) {
    const int first = from_environment("SOAK_SEED", 1);
    return std::views::iota(first, first + from_environment("SOAK_SEEDS", count));
}
