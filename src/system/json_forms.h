#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "common/my_util.h"
#include "system/save_json.h"

/// The forms that values take in the save file. Each can `write` a value, and `read` one back or throw
/// `DamagedRecord`, so that one description of the record serves both ways.
namespace mewcrest::form {

using Json = nlohmann::json;

inline void require(bool sound, const char* complaint) {
    if (!sound) throw DamagedRecord(complaint);
}

/// Runs `read`, and puts `place` in front of its complaint.
template <typename Read>
void at(const std::string& place, Read read) {
    try {
        read();
    } catch (const DamagedRecord& damage) {
        throw DamagedRecord(place + ": " + damage.what());
    }
}

struct Boolean {
    Json write(bool value) const { return value; }
    void read(const Json& json, bool& value) const {
        require(json.is_boolean(), "not true or false");
        value = json.get<bool>();
    }
};

struct Text {
    Json write(const std::string& value) const { return value; }
    void read(const Json& json, std::string& value) const {
        require(json.is_string(), "not a text");
        value = json.get<std::string>();
    }
};

/// Up to here a double holds every whole number.
inline constexpr double exact_limit = 9e15;

struct Real {
    Json write(double value) const {
        const bool whole = value == std::trunc(value) && std::abs(value) < exact_limit;
        return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
    }
    void read(const Json& json, double& value) const {
        require(json.is_number(), "not a number");
        value = json.get<double>();
    }
};

/// A whole number in a range. In memory it may be a flag or an enumeration.
struct Whole {
    double min = std::numeric_limits<int>::min() + 1;
    double max = std::numeric_limits<int>::max() - 1;

    Json write(auto value) const { return static_cast<std::int64_t>(value); }
    template <typename T>
    void read(const Json& json, T& value) const {
        double number = 0;
        Real{}.read(json, number);
        require(number == std::trunc(number), "not a whole number");
        require(number >= min && number <= max, "out of range");
        value = static_cast<T>(static_cast<std::int64_t>(number));
    }
};

/// Whole seconds of the wall clock. A clock at the end of its range gives more than the record holds, so such a time is
/// written as the nearest one that it holds: the game never writes what it would refuse to read.
struct Seconds : Whole {
    Json write(std::int64_t value) const {
        return std::clamp(value, static_cast<std::int64_t>(min), static_cast<std::int64_t>(max));
    }
};

/// A number that came from a table, and is stored as the text it was there.
template <typename Number>
struct Spelled {
    Number number;

    Json write(auto value) const { return number.write(value).dump(); }
    void read(const Json& json, auto& value) const {
        if (!json.is_string()) return number.read(json, value);
        const auto spelled = MyUtil::to_number(json.get<std::string>());
        require(spelled.has_value(), "not a number");
        number.read(Json(*spelled), value);
    }
};

/// A list that counts from 1, behind an unused entry 0. It is read into a list that already has the right length.
template <typename Entry>
struct List {
    Entry entry;
    bool may_be_short = false;

    Json write(const auto& list) const {
        Json json = Json::array({nullptr});
        for (const auto& value : list) json.push_back(entry.write(value));
        return json;
    }
    void read(const Json& json, auto& list) const {
        require(json.is_array(), "not a list");
        const int count = static_cast<int>(json.size()) - 1;
        require(count == list.count() || (may_be_short && count < list.count()), "wrong length");
        for (int number = 1; number <= count; ++number) {
            at(std::to_string(number), [&] { entry.read(json[number], list[number]); });
        }
    }
};

/// One member of a value, stored as if it were the whole.
template <typename Pointer, typename Form>
struct Member {
    Pointer pointer;
    Form form;

    Json write(const auto& value) const { return form.write(value.*pointer); }
    void read(const Json& json, auto& value) const { form.read(json, value.*pointer); }
};

class KeyWriter {
public:
    explicit KeyWriter(Json& object) : object_(object) {}

    void operator()(const char* key, const auto& value, const auto& form) { object_[key] = form.write(value); }
    template <typename T>
    void operator()(const char* key, const LateKey<T>& value, const auto& form) {
        if (value.written()) (*this)(key, static_cast<T>(value), form);
    }
    void optional(const char* key, const auto& value, const auto& form) { (*this)(key, value, form); }
    void derived(const char* key, auto value, const auto& form) { (*this)(key, value, form); }

private:
    Json& object_;
};

class KeyReader {
public:
    explicit KeyReader(const Json& object) : object_(object) {}

    void operator()(const char* key, auto& value, const auto& form) {
        at(key, [&] {
            require(object_.contains(key), "missing");
            form.read(object_[key], value);
        });
    }
    template <typename T>
    void operator()(const char* key, LateKey<T>& value, const auto& form) {
        if (!object_.contains(key)) return;
        T stored{};
        (*this)(key, stored, form);
        value = stored;
    }
    /// A key that is always written, but need not be there.
    void optional(const char* key, auto& value, const auto& form) {
        if (object_.contains(key)) (*this)(key, value, form);
    }
    /// A key that only repeats what others say. It is checked and dropped.
    void derived(const char* key, auto value, const auto& form) { optional(key, value, form); }

private:
    const Json& object_;
};

/// An object. `keys(key, value)` calls `key(name, member, form)` for each of its keys.
template <typename Keys>
struct Object {
    Keys keys;

    Json write(const auto& value) const {
        Json json = Json::object();
        KeyWriter writer(json);
        keys(writer, value);
        return json;
    }
    void read(const Json& json, auto& value) const {
        require(json.is_object(), "not an object");
        KeyReader reader(json);
        keys(reader, value);
    }
};

template <typename Number>
Spelled(Number) -> Spelled<Number>;
template <typename Entry>
List(Entry) -> List<Entry>;
template <typename Pointer, typename Form>
Member(Pointer, Form) -> Member<Pointer, Form>;
template <typename Keys>
Object(Keys) -> Object<Keys>;

/// A list whose last entries may be missing.
template <typename Entry>
constexpr List<Entry> short_list(Entry entry) {
    return {.entry = entry, .may_be_short = true};
}

/// A list of lists. (`List{List{…}}` would only copy.)
template <typename Cell>
constexpr List<List<Cell>> grid(Cell cell) {
    return {{cell}};
}

}  // namespace mewcrest::form
