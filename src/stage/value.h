#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stage {

using Json = nlohmann::ordered_json;

struct Scope;

/// A piece of a symbol file, with the scope in which the expressions inside it are worked out. Asking it for the
/// wrong kind of thing throws `std::invalid_argument`.
class Value {
public:
    /// Null.
    Value() : Value(Json()) {}
    /// A computed number, text or flag.
    explicit Value(Json scalar);
    /// Both must outlive the value.
    Value(const Json& source, const Scope& scope) : json_(&source), scope_(&scope) {}

    /// The value with its own braces, if it is a text, worked out.
    Value resolved() const;

    const Json& json() const { return *json_; }
    explicit operator bool() const { return !json_->is_null(); }
    bool truthy() const;
    double number() const;
    int whole() const;
    /// A text, or a number written out.
    std::string text() const;

    /// A member of an object, resolved; null when there is none.
    Value operator[](const std::string& key) const;
    /// The entries of a list, resolved; none for null.
    std::vector<Value> items() const;
    /// The members of an object, not yet resolved, under their resolved keys; none for null.
    std::vector<std::pair<std::string, Value>> members() const;
    /// The same piece of the file, seen from another scope.
    Value in(const Scope& scope) const { return scope_ != nullptr ? Value(*json_, scope) : *this; }
    const Scope& scope() const { return *scope_; }

private:
    [[noreturn]] void expected(const std::string& kind) const;

    std::shared_ptr<const Json> computed_;
    const Json* json_;
    const Scope* scope_ = nullptr;
};

using Bindings = std::map<std::string, Value, std::less<>>;

/// The names that an expression can see.
struct Scope {
    const Scope* outer = nullptr;
    Bindings names;

    /// The names of the outermost scope are the global values, which are worked out where they are used.
    Value look_up(std::string_view name) const;
};

/// Works out what stands between a pair of braces.
Value evaluate(std::string_view expression, const Scope& scope);

}  // namespace stage
