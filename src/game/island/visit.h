#pragma once

#include "game/island/fan.h"
#include "game/island/island_neko.h"
#include "game/island/island_tutorial.h"
#include "game/island/meal.h"
#include "game/island/neko_hidariue.h"
#include "game/island/registration.h"

namespace mewcrest {

class gohanPop;

/// The course of a visit to an area with a cat: meeting it, setting out a food, fanning, the meal and its leaving.
class Visit final : private UsesMain, private IslandNeko::Watcher {
private:
    ShimanaiScene& scene_;

public:
    Visit(ShimanaiScene& scene, int no);

    IslandNeko& cat;
    nekoHidariue& status;
    Fan fan;
    Meal meal;

    /// Counts the encounter. True when a tutorial has resumed, which needs no greeting.
    bool start();
    /// One frame: the cat first, and the rest once the bubble has had its turn.
    void step_cat();
    void step();

    /// The greeting has appeared, and has closed.
    void greeting_shown();
    void greeting_over();
    /// Starts the registration of a cat that the player has never met.
    void discover();

    bool showing_result() const;

    // For a tutorial that resumes.
    void resume_naming();
    void resume_with_food(int food);
    void resume_after_meal(stage::Point place);

private:
    void listen();
    void count_encounter();
    void reveal_territory();
    void cat_named();
    /// Grants every control, and lights up the header's and the footer's buttons.
    void allow_everything();

    void open_shop();
    void set_shopping(bool shopping);
    void shop_closed();
    /// Sets out (oku) the food that was bought.
    void _gohanOku(int food);
    void photo_mode_changed(bool on);
    /// Makes (tukuru) a heart over the eating cat.
    void heart_tukuru();
    void send_off(Action gait);
    void say_goodbye();

    void cat_noticed_food() override;
    void cat_grew_restless() override;
    void cat_ran_off() override;
    void cat_began_eating() override;
    void cat_took_a_bite() override;
    void cat_finished_eating() override;
    void cat_set_off() override;
    void cat_has_gone() override;

    Registration registration_;
    std::optional<IslandTutorial> tutorial_;
    gohanPop* gohan_pop_ = nullptr;
    std::vector<stage::Handle> handles_;

    Serving serving_;
    /// The greeting and any naming are over, and the cat has not gone yet.
    bool acquainted_ = false;
    /// The cat ran off (nigeta) on its way to the dish.
    bool totyu_nigeta_ = false;
    /// The cat is leaving, and its food goes once the bubble has.
    bool neko_nigeta_ = false;
};

}  // namespace mewcrest
