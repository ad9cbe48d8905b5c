#pragma once

#include "game/panels/tut_pop.h"

namespace mewcrest {

class ShimanaiScene;
class Visit;

/// Leads a new player through the first visit, with the panel's pages 4 to 13 and the finger, and allows one control
/// at a time. The visit tells it what has happened.
class IslandTutorial : private UsesMain {
public:
    IslandTutorial(ShimanaiScene& scene, Visit& visit);

    /// Takes the visit to the last checkpoint that was stored. False when there is none.
    bool resume();
    void step();

    void greeting_over();
    void cat_named();
    void shop_opened();
    /// Guides (yudo) the player to the yes button of the buy dialog.
    void tut_yudo(bool with_ad);
    void shop_gone();
    void fanned();
    void cat_noticed_food();
    /// The cat has left.
    void tutLast();

private:
    void _serihu_exit_btn(int page);
    /// Allows the fan, and lets it look ready.
    void show_fan();
    void await_result();
    /// One frame of the top-up (hosei) that fills the first cat's fondness.
    void tutHosei(Frames count);
    void set_money(int okane);
    /// A point of the play field, which a tall display moves down.
    stage::Point in_field(stage::Point point) const;

    ShimanaiScene& scene_;
    Visit& visit_;
    tutPop& tut_pop_;
    yudo_1& tut_yubi_;

    /// The cat sniffs for a while before the panel speaks of it.
    Countdown until_interest_page_;
    /// The frames that the meal's result has been standing.
    Frames spmati_ = 0;
    Frames tutHoseiCnt_ = 0;
};

}  // namespace mewcrest
