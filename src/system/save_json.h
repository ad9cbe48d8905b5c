#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

#include "system/save_record.h"

namespace mewcrest {

/// A stored record holds something that the game cannot have written. The message names the key.
struct DamagedRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The record as its store holds it.
nlohmann::json write_record(const SaveRecord& record);
/// The record that `stored` holds, or a new one when it has no "ini". Throws `DamagedRecord`.
SaveRecord read_record(const nlohmann::json& stored);

}  // namespace mewcrest
