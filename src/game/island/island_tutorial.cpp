/*
 * Runs the tutorial as a chain of talks: an event from the visit opens a page, and closing the
 * talk calls _serihu_exit_btn with its last page, which points the finger or grants the next
 * control. The pro.tut flags record how far the player has come, so that a step is not repeated.
 * The step method covers what depends on time: the pause while the cat sniffs, the wait over the
 * meal's result, and then the top-up of fondness.
 */
#include "game/island/island_tutorial.h"

#include "game/island/gohan_tabeta.h"
#include "game/island/shimanai_scene.h"
#include "game/island/visit.h"

namespace mewcrest {
namespace {

/// The pages with which a talk begins or ends.
enum Page {
    new_cat = 4,
    about_fondness = 5,
    tap_the_dish = 6,
    food_unnoticed = 7,
    tap_the_fan = 8,
    cat_sniffs = 9,
    keep_fanning = 10,
    first_meal = 11,
    first_friend = 12,
    go_back = 13,
};

using Moment = IslandPermissions::Moment;

constexpr int first_food = 1;
constexpr int starting_money = 1000;
constexpr int money_after_food = 900;
/// A resumed cat stands this far back from where it ate.
constexpr double step_back = 15;
constexpr Frames heart_time = 7;

}  // namespace

IslandTutorial::IslandTutorial(ShimanaiScene& scene, Visit& visit)
    : scene_(scene),
      visit_(visit),
      tut_pop_(scene.add_popup<tutPop>([this](int page) { _serihu_exit_btn(page); })),
      tut_yubi_(scene.add_popup<yudo_1>()) {}

bool IslandTutorial::resume() {
    // The newest checkpoint wins, since each earlier branch requires the next flag to be unset.
    // The tut flags are set to match, as if the skipped steps had been played.
    const SaveRecord& record = main.so.data;
    if (record.tutSave2 && !record.tutSave3) {
        set_money(starting_money);
        visit_.resume_naming();
    } else if (record.tutSave3 && !record.tutSave4) {
        set_money(money_after_food);
        pro.tut = pro.tut2 = true;
        visit_.resume_with_food(first_food);
        visit_.fan.update_look();
        tut_pop_.open(food_unnoticed);
    } else if (record.tutSave4) {
        pro.tut = pro.tut2 = pro.tut4 = pro.tut5 = true;
        visit_.resume_with_food(first_food);
        visit_.resume_after_meal({record.tutSaveX - step_back, record.tutSaveY});
    } else {
        return false;
    }
    return true;
}

void IslandTutorial::set_money(int okane) {
    pro.okane = okane;
    scene_.hedder.show_money(okane);
}

void IslandTutorial::step() {
    // The countdown stands still while the cat is held, because held is tested first.
    const bool sniffed = !visit_.cat.held() && until_interest_page_.step();
    if (sniffed && pro.tut4 && !std::exchange(pro.tut5, true)) tut_pop_.open(cat_sniffs);
    // tut6 is set when the talk over the result closes. From then on the count goes up by one each
    // frame, and tutHosei does nothing more after its fifth second.
    pro.tut6 ? tutHosei(tutHoseiCnt_++) : await_result();
}

void IslandTutorial::greeting_over() {
    tut_pop_.open(new_cat);
}

void IslandTutorial::cat_named() {
    tut_pop_.open(about_fondness);
}

void IslandTutorial::shop_opened() {
    tut_yubi_.point({524.95, 265.45 - main.margin()});
}

void IslandTutorial::tut_yudo(bool with_ad) {
    // The yes button sits 54 lower when the dialog carries an ad.
    tut_yubi_.point({533, with_ad ? 680.0 : 626.0}, 55);
}

void IslandTutorial::shop_gone() {
    pro.tut2 = true;
    tut_yubi_.hide();
    tut_pop_.open(food_unnoticed);
}

void IslandTutorial::fanned() {
    pro.tut4 = true;
    tut_yubi_.hide();
}

void IslandTutorial::cat_noticed_food() {
    visit_.fan.update_look();
    until_interest_page_.start(main.seconds(2));
}

void IslandTutorial::tutLast() {
    // IslandControls reads tut7 when the back button is pressed. That button stays refused until
    // the talk reaches its end at go_back.
    pro.tut7 = true;
    tut_pop_.open(first_friend);
}

void IslandTutorial::_serihu_exit_btn(int page) {
    switch (page) {
        case new_cat: visit_.discover(); break;
        case tap_the_dish:
            tut_yubi_.point(in_field({438.75, 648.95}));
            scene_.permissions.reach(Moment::dish_shown);
            scene_.dish.look_ready();
            break;
        case tap_the_fan:
            tut_yubi_.point(in_field({438.75, 698.95}));
            show_fan();
            break;
        // The cat noticing the food withdraws the fan during the tutorial, so it has to be granted
        // a second time here.
        case keep_fanning: show_fan(); break;
        case first_meal: pro.tut6 = true; break;
        case go_back:
            tut_yubi_.point({498.25, 740.5 + main.margin()}, 0, true);
            scene_.permissions.reach(Moment::way_back_shown);
            scene_.controls.light_up_way_back();
            break;
        default: break;
    }
    sound("popOn");
}

void IslandTutorial::show_fan() {
    scene_.permissions.reach(Moment::fan_shown);
    visit_.fan.update_look();
}

stage::Point IslandTutorial::in_field(stage::Point point) const {
    // Half of the extra height lies above the field: with displayDifferHeight at 100, a y of
    // 648.95 becomes 698.95.
    return {point.x, point.y + pro.displayDifferHeight / 2};
}

void IslandTutorial::await_result() {
    gohanTabeta* result = visit_.meal.result();
    // The order of the tests matters: spmati_ grows only on frames where the result is standing,
    // and the equality lets the talk open just once.
    if (result == nullptr || !result->standing() || ++spmati_ != main.seconds(1)) return;
    tut_pop_.open(first_meal);
    result->ad.stop();
}

void IslandTutorial::tutHosei(Frames count) {
    // The result exists by now, because the talk that leads to tut6 is opened only over a standing
    // result.
    gohanTabeta& result = *visit_.meal.result();
    const Frames gain_filled = main.seconds(2);
    const Frames counter_filled = main.seconds(4);

    // The timeline: hearts rise over the gain for two seconds, then the gain is shown; they rise
    // over the counter until the fourth second, when the record's fondness is shown; the note
    // follows at the fifth. A heart appears every 7th frame, except on the frames that a branch
    // above takes.
    if (count == 0) {
        sound("smoke");
        result.ad.start();
    } else if (count == gain_filled) {
        result.show_gain(tutorial_fondness);
        visit_.status.show_fondness(tutorial_fondness);
    } else if (count == counter_filled) {
        result.show_fondness(visit_.cat.record().natsuki);
    } else if (count == main.seconds(5)) {
        result.show_tutorial_note();
    } else if (count < counter_filled && count % heart_time == 0) {
        const stage::Point over_gain{249.55, 359.2};
        stage::Clip& heart = scene_.popups().add_symbol("heart_" + std::to_string(main.random(1, 2)) + "_1",
                                                        count < gain_filled ? over_gain : result.over_counter());
        heart.remove_at_end();
    }
}

}  // namespace mewcrest
