/*
 * Loads the record when the store is opened, and writes it out whole at each flush.
 */
#include "system/save_store.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "system/save_json.h"

namespace mewcrest {

SaveStore::SaveStore(platform::Stores& stores, std::string name) : stores_(stores), name_(std::move(name)) {
    // If read_record throws, the assignment never happens and data keeps its first-run values.
    stores_.load(name_, [this](const nlohmann::json& stored) { data = read_record(stored); });
}

bool SaveStore::flush() {
    return stores_.flush(name_, write_record(data));
}

}  // namespace mewcrest
