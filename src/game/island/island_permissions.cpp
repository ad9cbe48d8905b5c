#include "game/island/island_permissions.h"

#include <array>

namespace mewcrest {
namespace {

using Control = IslandPermissions::Control;
using Moment = IslandPermissions::Moment;

/// A set of controls, one bit each.
using Controls = unsigned;

template <typename... Each>
constexpr Controls set_of(Each... control) {
    return (0U | ... | (1U << static_cast<unsigned>(control)));
}

struct Change {
    Controls grants = 0;
    Controls withdraws = 0;
};

/// What a moment changes once the tutorial is over, and while it lasts. What it leaves out stays as it was.
struct Rule {
    Moment moment;
    Change after_tutorial;
    Change in_tutorial;
};

using enum IslandPermissions::Control;
constexpr Controls everything = set_of(dish, fan, menus, notebook, way_back, cat, camera);

constexpr std::array rules{
    Rule{Moment::nobody_here, {.grants = set_of(menus, notebook, way_back)}, {}},
    Rule{Moment::acquainted, {.grants = everything}, {}},
    Rule{Moment::dish_shown, {.grants = set_of(dish)}, {.grants = set_of(dish)}},
    Rule{Moment::fan_shown, {.grants = set_of(fan)}, {.grants = set_of(fan)}},
    // In the tutorial the panel says when to fan, and there is only the one food.
    Rule{Moment::food_set_out, {.grants = set_of(dish, fan)}, {.withdraws = set_of(dish, fan)}},
    Rule{Moment::cat_noticed_food, {}, {.withdraws = set_of(fan)}},
    Rule{Moment::cat_ran_off, {.withdraws = set_of(fan)}, {.withdraws = set_of(fan)}},
    Rule{
        Moment::cat_began_eating, {.withdraws = set_of(fan, way_back, cat)}, {.withdraws = set_of(fan, way_back, cat)}},
    Rule{Moment::result_closed, {.grants = set_of(way_back)}, {}},
    Rule{Moment::cat_set_off, {.grants = set_of(way_back)}, {}},
    Rule{Moment::cat_gone, {.withdraws = set_of(camera)}, {.withdraws = set_of(camera)}},
    Rule{Moment::way_back_shown, {.grants = set_of(way_back)}, {.grants = set_of(way_back)}},
};

/// A moment's rule is the one at its own place in the table.
constexpr bool every_moment_in_order() {
    for (std::size_t row = 0; row < rules.size(); ++row) {
        if (static_cast<std::size_t>(rules.at(row).moment) != row) return false;
    }
    return rules.back().moment == Moment::way_back_shown;
}
static_assert(every_moment_in_order());

/// How each control refuses.
IslandPermissions::Answer refusal(Control control) {
    using Answer = IslandPermissions::Answer;
    switch (control) {
        case Control::dish:
        case Control::notebook:
        case Control::cat: return Answer::ignored;
        case Control::fan:
        case Control::menus:
        case Control::way_back:
        case Control::camera: return Answer::refused;
    }
    return Answer::refused;
}

}  // namespace

void IslandPermissions::reach(Moment moment) {
    const Rule& rule = rules.at(static_cast<std::size_t>(moment));
    const Change& change = tutorial_ ? rule.in_tutorial : rule.after_tutorial;
    allowed_ |= std::bitset<control_count>(change.grants);
    allowed_ &= ~std::bitset<control_count>(change.withdraws);
}

IslandPermissions::Answer IslandPermissions::answer(Control control) const {
    if (!allowed_[static_cast<std::size_t>(control)]) return refusal(control);
    // The shop is in front of the notebook's button, and says so.
    if (control == Control::notebook && shopping_) return Answer::refused;
    return Answer::allowed;
}

bool IslandPermissions::ask(Control control) const {
    const Answer answer = this->answer(control);
    if (answer == Answer::refused) refuse();
    return answer == Answer::allowed;
}

}  // namespace mewcrest
