#pragma once

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

// The environment makes these tests as long as one likes. See the README in this folder.

inline int from_environment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : otherwise;
}

/// `SOAK_SEEDS` seeds, or else `count`, from `SOAK_SEED` on.
inline std::vector<int> seeds(int count) {
    std::vector<int> seeds(std::max(0, from_environment("SOAK_SEEDS", count)));
    std::iota(seeds.begin(), seeds.end(), from_environment("SOAK_SEED", 1));
    return seeds;
}
