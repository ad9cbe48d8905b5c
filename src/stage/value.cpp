/*
 * Wraps JSON whose texts may hold expressions in braces, and works these out on access. A value
 * either points into a tree and carries a scope, or owns a computed result and has no scope.
 * Members and list entries inherit the scope, and Scope::look_up resolves what it finds, so one
 * request can run through a chain of definitions.
 */
#include "stage/value.h"

#include <cmath>
#include <stdexcept>

namespace stage {

Value::Value(Json scalar) : computed_(std::make_shared<const Json>(std::move(scalar))), json_(computed_.get()) {}

Value Value::resolved() const {
    if (scope_ == nullptr || !json_->is_string()) return *this;
    std::string_view rest = json_->get_ref<const std::string&>();
    if (rest.find('{') == std::string_view::npos) return *this;
    // One pair of braces around the whole text keeps the kind of its result: with n = 3, "{n}"
    // gives the number 3, but "{n}px" goes through the loop below and gives the text "3px".
    if (rest.front() == '{' && rest.find('}') == rest.size() - 1) {
        return evaluate(rest.substr(1, rest.size() - 2), *scope_);
    }
    std::string filled;
    for (std::size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) expected("a closing brace");
        filled += rest.substr(0, open);
        filled += evaluate(rest.substr(open + 1, close - open - 1), *scope_).text();
        rest.remove_prefix(close + 1);
    }
    return Value(Json(filled += rest));
}

bool Value::truthy() const {
    if (json_->is_boolean() || json_->is_number()) return number() != 0;
    return json_->is_string() ? !text().empty() : !json_->empty();
}

double Value::number() const {
    if (json_->is_boolean()) return json_->get<bool>() ? 1 : 0;
    if (!json_->is_number() || !std::isfinite(json_->get<double>())) expected("a number");
    return json_->get<double>();
}

int Value::whole() const {
    return static_cast<int>(std::lround(number()));
}

std::string Value::text() const {
    if (json_->is_string()) return json_->get<std::string>();
    if (!json_->is_number()) expected("a text");
    // 3.0 is written as "3", while 2.5 differs from its rounded 3 and is dumped as "2.5".
    return number() == whole() ? std::to_string(whole()) : json_->dump();
}

Value Value::operator[](const std::string& key) const {
    if (json_->is_null()) return *this;
    if (!json_->is_object()) expected("an object with \"" + key + "\"");
    static const Value null;
    const auto member = json_->find(key);
    return member != json_->end() ? Value(*member, *scope_).resolved() : null;
}

std::vector<Value> Value::items() const {
    if (!json_->is_array() && !json_->is_null()) expected("a list");
    std::vector<Value> all;
    for (const Json& item : *json_) all.push_back(Value(item, *scope_).resolved());
    return all;
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    if (!json_->is_object() && !json_->is_null()) expected("an object");
    std::vector<std::pair<std::string, Value>> all;
    for (const auto& [key, member] : json_->items()) {
        if (key == "about") continue;
        // Value keeps a pointer to its source, so the key needs a Json of its own that lasts until
        // its text is taken.
        const Json key_text = key;
        all.emplace_back(Value(key_text, *scope_).resolved().text(), Value(member, *scope_));
    }
    return all;
}

void Value::expected(const std::string& kind) const {
    constexpr std::size_t longest_quote = 60;
    // Escaping to ASCII lets the cut at 60 fall without splitting a character of several bytes.
    throw std::invalid_argument("expected " + kind + " at " + json_->dump(-1, ' ', true).substr(0, longest_quote));
}

Value Scope::look_up(std::string_view name) const {
    // A value that is defined by itself would otherwise never end.
    constexpr int deepest = 200;
    // Counts look-ups nested in one another on this thread; the guard's destructor takes its step
    // back on a throw too.
    thread_local int depth = 0;
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } const nesting;
    if (depth > deepest) throw std::invalid_argument("\"" + std::string(name) + "\" refers to itself");

    for (const Scope* scope = this; scope != nullptr; scope = scope->outer) {
        const auto found = scope->names.find(name);
        if (found == scope->names.end()) continue;
        // A global is worked out in the asking scope: a global "{n}px" gives "3px" where a nearer
        // scope binds n to 3. An inner name keeps the scope it was bound with.
        return (scope->outer == nullptr ? found->second.in(*this) : found->second).resolved();
    }
    throw std::invalid_argument("nothing is called \"" + std::string(name) + "\"");
}

}  // namespace stage
