#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

/// Something that the game asked of the device.
struct Event {
    std::string kind;
    std::map<std::string, std::variant<std::string, double, int, bool>> fields;

    std::string text(const std::string& field) const { return std::get<std::string>(fields.at(field)); }
};

class EventLog {
public:
    void add(Event event) { events_.push_back(std::move(event)); }
    /// Everything since the last call.
    std::vector<Event> take() { return std::exchange(events_, {}); }

private:
    std::vector<Event> events_;
};

}  // namespace host
