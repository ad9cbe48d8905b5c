#pragma once

#include <bitset>

#include "game/uses_main.h"

namespace mewcrest {

/// What the player may touch in an island area at this moment ("kyoka" is permission). Everything starts refused.
/// The scene, the visit and the tutorial tell it each moment that changes the answer, and the dish, the fan, the
/// header's and footer's buttons, the cat and the camera ask it before they act. The table of moments in
/// island_permissions.cpp is the whole of the rule. How the buttons look is set apart, where they are lit or greyed.
class IslandPermissions : private UsesMain {
public:
    enum class Control {
        dish,
        fan,
        /// The settings and the recommended apps.
        menus,
        notebook,
        way_back,
        /// Tapping the cat, for its detail page.
        cat,
        /// The camera, when nothing stands in its way.
        camera,
    };
    static constexpr std::size_t control_count = 7;

    /// The moments that grant or withdraw something, in the order that a visit meets them.
    enum class Moment {
        /// The greeting is over in an area without a cat.
        nobody_here,
        /// The greeting is over before a cat that the player knows, or a new cat has been named.
        acquainted,
        /// The tutorial has shown where the dish is, or where the fan is.
        dish_shown,
        fan_shown,
        food_set_out,
        /// The cat has smelt the food, and sniffs a while.
        cat_noticed_food,
        cat_ran_off,
        cat_began_eating,
        /// The meal's result has been closed on a cat that is not a friend yet.
        result_closed,
        /// The cat has set off on its way out, and has gone.
        cat_set_off,
        cat_gone,
        /// The tutorial's last step.
        way_back_shown,
    };

    enum class Answer {
        allowed,
        /// Refused without a sound.
        ignored,
        /// Refused with the warning.
        refused,
    };

    /// During the tutorial some moments grant less, or withdraw more.
    explicit IslandPermissions(bool tutorial) : tutorial_(tutorial) {}

    void reach(Moment moment);
    /// The notebook waits while the food shop is open.
    void set_shopping(bool shopping) { shopping_ = shopping; }

    Answer answer(Control control) const;
    bool allows(Control control) const { return answer(control) == Answer::allowed; }
    /// Whether `control` may act now. A refusal that is heard plays the warning.
    bool ask(Control control) const;

private:
    const bool tutorial_;
    std::bitset<control_count> allowed_;
    bool shopping_ = false;
};

}  // namespace mewcrest
