/*
 * Evaluates the small expression language of the symbol files by recursive descent, without
 * building a tree. Each method reads one level of precedence off the front of rest_ and hands
 * tighter levels to the next: choice, either, both, arithmetic, unary, member, primary. The text
 * of a branch not taken must still be consumed, so every level passes on a live flag that holds
 * back look-ups, calls and arithmetic. Text that can't be read throws std::invalid_argument
 * quoting the whole expression.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "stage/value.h"

namespace stage {
namespace {

struct Operator {
    std::string_view sign;
    int precedence;
    Json (*apply)(const Value&, const Value&);
};

// One string operand is enough to make this a joining of texts; otherwise the numbers are added.
Json add(const Value& a, const Value& b) {
    return a.json().is_string() || b.json().is_string() ? Json(a.text() + b.text()) : Json(a.number() + b.number());
}

using V = const Value&;

// A longer sign stands before the shorter one that it starts with.
constexpr std::array<Operator, 11> operators{{
    {"==", 1, [](V a, V b) { return Json(a.json() == b.json()); }},
    {"!=", 1, [](V a, V b) { return Json(a.json() != b.json()); }},
    {"<=", 1, [](V a, V b) { return Json(a.number() <= b.number()); }},
    {">=", 1, [](V a, V b) { return Json(a.number() >= b.number()); }},
    {"<", 1, [](V a, V b) { return Json(a.number() < b.number()); }},
    {">", 1, [](V a, V b) { return Json(a.number() > b.number()); }},
    {"+", 2, add},
    {"-", 2, [](V a, V b) { return Json(a.number() - b.number()); }},
    {"*", 3, [](V a, V b) { return Json(a.number() * b.number()); }},
    {"/", 3, [](V a, V b) { return Json(a.number() / b.number()); }},
    {"%", 3, [](V a, V b) { return Json(std::fmod(a.number(), b.number())); }},
}};

// The list must not be empty, which Parser::named ensures by reading at least one argument.
// Functions of one number ignore the rest. Angles are in degrees, so sin(90) is 1.
double call(std::string_view function, const std::vector<double>& arguments) {
    constexpr double degree = std::numbers::pi / 180;
    if (function == "min") return std::ranges::min(arguments);
    if (function == "max") return std::ranges::max(arguments);
    if (function == "floor") return std::floor(arguments.front());
    if (function == "abs") return std::abs(arguments.front());
    if (function == "sin") return std::sin(arguments.front() * degree);
    if (function == "cos") return std::cos(arguments.front() * degree);
    throw std::invalid_argument("there is no function \"" + std::string(function) + "\"");
}

Value entry_of(const Value& whole, const Value& key) {
    if (!whole.json().is_array()) return whole[key.text()];
    const auto index = static_cast<std::size_t>(key.whole());
    // An index past the end gives an empty Value instead of an error; a negative one becomes huge
    // in the cast and ends the same way.
    return index < whole.json().size() ? Value(whole.json()[index], whole.scope()).resolved() : Value();
}

/// Evaluates while it reads. With `live` false it only reads past a branch that is not taken.
class Parser {
public:
    Parser(std::string_view source, const Scope& scope) : source_(source), rest_(source), scope_(scope) {}

    Value whole_expression() {
        Value result = choice(true);
        skip_spaces();
        // Without this, text left over after a complete expression, as in "1 2", would be silently
        // dropped.
        if (!rest_.empty()) fail();
        return result;
    }

private:
    Value choice(bool live) {
        Value test = either(live);
        if (!take("?")) return test;
        // Both branches are read but at most one is live. With n at 0, "n > 0 ? 10 / n : 0" passes
        // over the division without doing it.
        const Value yes = choice(live && test.truthy());
        expect(":");
        const Value no = choice(live && !test.truthy());
        return test.truthy() ? yes : no;
    }

    Value either(bool live) {
        Value result = both(live);
        while (take("||")) {
            const Value other = both(live && !result.truthy());
            // The result is the deciding operand itself, not true or false, so "name || 'none'"
            // supplies a default.
            if (!result.truthy()) result = other;
        }
        return result;
    }

    Value both(bool live) {
        Value result = arithmetic(live, 1);
        while (take("&&")) {
            const Value other = arithmetic(live && result.truthy(), 1);
            if (result.truthy()) result = other;
        }
        return result;
    }

    // Reads operators that bind at least as tightly as lowest; a looser one stays in rest_ for the
    // caller.
    Value arithmetic(bool live, int lowest) {
        Value left = unary(live);
        while (true) {
            skip_spaces();
            const auto* op = std::ranges::find_if(operators, [&](const auto& o) { return rest_.starts_with(o.sign); });
            if (op == operators.end() || op->precedence < lowest) return left;
            expect(op->sign);
            // Asking for one level more makes equal operators group from the left: in 7 - 2 - 1
            // the right side stops after 2, so left becomes 5 and then 4.
            const Value right = arithmetic(live, op->precedence + 1);
            if (live) left = Value(op->apply(left, right));
        }
    }

    Value unary(bool live) {
        // Binds tighter than any operator in the table, so "!a == b" compares the negation of a
        // with b.
        if (take("!")) return Value(Json(!unary(live).truthy()));
        if (!take("-")) return member(live);
        const Value operand = unary(live);
        return live ? Value(Json(-operand.number())) : operand;
    }

    Value member(bool live) {
        Value result = primary(live);
        while (true) {
            Value key;
            if (take(".")) {
                key = Value(Json(word()));
            } else if (take("[")) {
                key = choice(live);
                expect("]");
            } else {
                return result;
            }
            if (live) result = entry_of(result, key);
        }
    }

    Value primary(bool live) {
        if (take("(")) {
            Value inner = choice(live);
            expect(")");
            return inner;
        }
        if (take("'")) {
            // Taken straight from rest_, so spaces after the opening quote belong to the text.
            // With no closing quote this takes everything, and the expect below fails.
            const std::string_view text = rest_.substr(0, rest_.find('\''));
            rest_.remove_prefix(text.size());
            expect("'");
            return Value(Json(text));
        }
        // The failed calls of take above have already skipped spaces, so rest_[0] is the operand's
        // first character.
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) != 0 || rest_[0] == '.')) {
            double number = 0;
            rest_.remove_prefix(std::from_chars(rest_.begin(), rest_.end(), number).ptr - rest_.begin());
            return Value(Json(number));
        }
        return named(live, word());
    }

    Value named(bool live, std::string_view name) {
        if (name == "true" || name == "false" || name == "null") return Value(Json::parse(name));
        // An empty Value stands in for a name on a branch not taken, so the name needn't exist in
        // the scope.
        if (!take("(")) return live ? scope_.look_up(name) : Value();
        std::vector<double> arguments;
        do {
            const Value argument = choice(live);
            if (live) arguments.push_back(argument.number());
        } while (take(","));
        expect(")");
        return live ? Value(Json(call(name, arguments))) : Value();
    }

    std::string_view word() {
        const auto* end = std::ranges::find_if(rest_, [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; });
        const std::string_view found(rest_.begin(), end);
        if (found.empty()) fail();
        rest_.remove_prefix(found.size());
        return found;
    }

    // The search gives npos when only spaces are left, and std::min turns that into the whole
    // remaining length. Tabs and line breaks don't count as spaces.
    void skip_spaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    bool take(std::string_view sign) {
        skip_spaces();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) fail();
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("cannot read {" + std::string(source_) + "}"); }

    std::string_view source_;
    std::string_view rest_;
    // Held by reference, so the scope must outlive the parser; evaluate uses the parser up within
    // one statement.
    const Scope& scope_;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
    return Parser(expression, scope).whole_expression();
}

}  // namespace stage
