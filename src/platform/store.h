#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace platform {

/// The device's key-value stores. Each has a name and holds one JSON object.
class Stores {
public:
    /// Takes a store's contents, or throws a `std::exception` that says what is impossible about them.
    using Reader = std::function<void(const nlohmann::json&)>;

    virtual ~Stores() = default;

    /// Hands the store to `read`. One that is unreadable or refused is set aside, and its last good copy is offered
    /// instead. False when there was nothing to take.
    virtual bool load(std::string_view name, const Reader& read) = 0;
    /// Replaces the store, wholly or not at all. False when it could not be written.
    virtual bool flush(std::string_view name, const nlohmann::json& contents) = 0;
};

}  // namespace platform
