#pragma once

#include "game/island/island_permissions.h"

namespace mewcrest {

/// The dish of an island area: its button, the prompt over it, and the food (gohan) from the moment it is set out
/// until it has been eaten or thrown away.
class Dish : private UsesMain {
public:
    /// Finds its parts among the children of `scene`. It starts empty and without its prompt, and acts when
    /// `permissions` allow it.
    Dish(stage::Container& scene, const IslandPermissions& permissions);

    /// The dish was tapped while that is allowed.
    stage::Signal<> tapped;
    /// The food has been cleared away, after the cat has left.
    stage::Signal<> cleared;

    /// Shows the button at rest. During the tutorial it looks pressed until it is first allowed.
    void look_ready() { show_pressed(false); }

    /// The food that was set out, even after it has gone; 0 until then.
    int food() const { return esa_oboeru_; }
    /// Leaving now would waste a food.
    bool holds_food() const { return gohanOiteruflag_; }
    void forget_food() { gohanOiteruflag_ = false; }

    void show_prompt(bool shown);
    /// Shows the prompt springing up again.
    void repeat_prompt();

    /// The food drops on to the dish.
    void set_out(int food);
    /// It is there at once, for a tutorial that resumes.
    void restore(int food);

    /// The cat in `cat_layer` puts its head over the food.
    void begin_meal(stage::Node& cat_layer);
    void end_meal(bool eaten_up);
    /// Throws (suteru) the food away. A `wasted` one is seen to spoil first.
    void esa_suteru(bool wasted);

private:
    void _gohan_btn_up();
    void show_pressed(bool pressed);
    void clear_away();

    stage::Container& scene_;
    const IslandPermissions& permissions_;
    stage::Node& resting_ = scene_.child("esa_dummy_1");
    stage::Node& pressed_ = scene_.child("esa_dummy_2");
    stage::Clip& prompt_ = scene_.child<stage::Clip>("gohan_coll");
    stage::Node& prompt_area_ = scene_.child("gohan_btn.prompt_area");
    stage::Clip& served_ = scene_.child<stage::Clip>("gohan_o");
    stage::Clip& served_food_ = served_.child<stage::Clip>("gohan");
    stage::Clip& thrown_ = scene_.child<stage::Clip>("gohan_s");
    stage::Clip& thrown_food_ = thrown_.child<stage::Clip>("gohan");
    stage::Clip& munching_ = scene_.child<stage::Clip>("gohan_ks");
    stage::Clip& ruined_ = scene_.child<stage::Clip>("esa_dame");

    int esa_oboeru_ = 0;
    bool gohanOiteruflag_ = false;
};

}  // namespace mewcrest
