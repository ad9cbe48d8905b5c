/*
 * Takes one food from being set out to being cleared away. A meal runs between `begin_meal` and
 * `end_meal`; `esa_suteru` then plays `ruined_`, whose last frame calls `clear_away`, and that
 * emits `cleared`. The food's number outlives the food, while `gohanOiteruflag_` says whether one
 * is still out.
 */
#include "game/island/dish.h"

namespace mewcrest {
namespace {

/// The frame of a food picture that shows none.
constexpr int no_food = food_count + 1;
constexpr int prompt_springs_up = 35;

}  // namespace

Dish::Dish(stage::Container& scene, const IslandPermissions& permissions) : scene_(scene), permissions_(permissions) {
    served_food_.stop_at(no_food);
    thrown_food_.stop_at(no_food);
    for (stage::Clip* clip : {&munching_, &ruined_}) {
        clip->visible = false;
        clip->stop();
    }
    ruined_.on_frame(ruined_.frame_count(), [this] { clear_away(); });
    show_prompt(false);
    show_pressed(!pro.tut);

    stage::Node& button = scene_.child("gohan_btn");
    main.myClickManager.addEventListenerDownUp(
        button, [this](const TouchEvent&) { show_pressed(true); }, [this](const TouchEvent&) { _gohan_btn_up(); });
    main.myClickManager.addEventListenerOut(button, [this](const TouchEvent&) { show_pressed(false); });
}

void Dish::_gohan_btn_up() {
    const bool allowed = permissions_.ask(IslandPermissions::Control::dish);
    if (allowed) tapped.emit();
    // An allowed tap releases the button. A refused one does so only once `pro.tut2` is set; until
    // then the button keeps its pressed look.
    if (allowed || pro.tut2) show_pressed(false);
}

void Dish::show_pressed(bool pressed) {
    pressed_.visible = pressed;
    resting_.visible = !pressed;
}

void Dish::show_prompt(bool shown) {
    prompt_.visible = prompt_area_.visible = shown;
}

void Dish::repeat_prompt() {
    show_prompt(true);
    prompt_.play_from(prompt_springs_up);
}

void Dish::set_out(int food) {
    esa_oboeru_ = food;
    gohanOiteruflag_ = true;
    show_prompt(false);
    served_food_.stop_at(food);
    served_.play_from(1);
}

void Dish::restore(int food) {
    set_out(food);
    // `set_out` has started the drop, so jumping to the last frame leaves the food lying there
    // without the fall.
    served_.stop_at(served_.frame_count());
    look_ready();
}

void Dish::begin_meal(stage::Node& cat_layer) {
    scene_.swap_children(cat_layer, served_);
    munching_.visible = true;
    munching_.play_from(1);
}

void Dish::end_meal(bool eaten_up) {
    munching_.visible = false;
    munching_.stop_at(1);
    if (eaten_up) served_.visible = thrown_.visible = false;
}

void Dish::esa_suteru(bool wasted) {
    ruined_.visible = wasted;
    // This plays even when nothing was wasted and the clip is hidden, because its last frame
    // triggers `clear_away`. Without it `cleared` would not come.
    ruined_.play_from(1);
    if (wasted) sound("suteru");
}

void Dish::clear_away() {
    served_food_.stop_at(no_food);
    // The visibility set by `esa_suteru` doubles as the record of waste: reading it hides the
    // spoiled food and decides whether the thrown one is shown.
    if (std::exchange(ruined_.visible, false)) {
        thrown_food_.stop_at(esa_oboeru_);
        thrown_.play_from(1);
    }
    forget_food();
    cleared.emit();
}

}  // namespace mewcrest
