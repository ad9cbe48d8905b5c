/*
 * Drives the visiting cat as a state machine: step runs the handler of the current phase, then
 * rescales the cat for its depth. Strokes arrive through fanned and are only counted there; the
 * handlers spend those counters in later steps to set off, walk or wake up. The watcher hears of
 * each event within the step that causes it. Once the cat has eaten it stays put until shima_nige
 * is called from outside.
 */
#include "game/island/island_neko.h"

#include <cmath>

namespace mewcrest {
namespace {

// The points of the way.
constexpr int start_point = 1;
constexpr int turning_point = 3;
constexpr int dish_point = 4;
constexpr int exit_point = 5;
constexpr stage::Point eating_place{337.95, 614};
/// From near the dish the way out leads further up.
constexpr double exit_lift = 150;

constexpr double smell_seconds = 3;
constexpr int strokes_to_set_off = 15;
constexpr Frames steps_per_stroke = 8;
constexpr int strokes_to_wake_standing = 5;
constexpr int strokes_to_wake_sitting = 10;
constexpr double rest_seconds = 3;

// Without wind.
constexpr double sit_seconds = 2;
constexpr double restless_seconds = 5;
constexpr double run_off_seconds = 10;

constexpr double meal_seconds = 4;
constexpr Frames bite_time = 10;
constexpr Frames leaving_time = 100;

/// The cat's size at the top of the stage. At the dish it is 1.
constexpr double farthest_scale = 0.7;

}  // namespace

OneBased<stage::Point> IslandNeko::way_through(const NekoManager& layer, int area, double start_shift) {
    OneBased<stage::Point> way = layer.maxT(NekoManager::island);
    way[start_point].x += start_shift;
    if (area == 3) {
        way[turning_point].x += 20;
        way[exit_point].y -= 50;
    } else if (area == 4) {
        way[turning_point] = way[turning_point] + stage::Point{50, 50};
    } else if (area == 7) {
        way[start_point].y += 45;
    }
    return way;
}

IslandNeko::IslandNeko(int no, OneBased<stage::Point> way, Watcher& watcher)
    : Neko(no), way_(std::move(way)), watcher_(watcher) {
    move_to(way_[start_point]);
    scale_by_depth();
}

// The first stroke only starts the countdown to the smell, and strokes made while it runs are
// lost. After that, strokes count except during the rest that follows a leg.
void IslandNeko::fanned() {
    if (smelled_) {
        if (!rest_.running()) aoidanode_plus();
    } else if (!until_smelled_.running()) {
        until_smelled_.start(main.seconds(smell_seconds));
    }
}

// A stroke goes to one purpose only. With ugokihukki_ at 5, five strokes wake the cat without
// buying a step, and the sixth adds the first 8 steps.
void IslandNeko::aoidanode_plus() {
    if (phase_ == Phase::waiting) {
        ++kyoumi_plus_;
    } else if (ugokihukki_ > 0) {
        --ugokihukki_;
    } else {
        aogiCnt_ += steps_per_stroke;
    }
}

void IslandNeko::resume_after_meal(stage::Point place) {
    phase_ = Phase::eaten;
    move_to(place);
    // The phase is already eaten here, so scale_by_depth turns the cat towards the dish.
    cleate_action(Action::eat);
    scale_by_depth();
}

void IslandNeko::shima_nige(Action gait) {
    phase_ = Phase::leaving;
    // Besides starting the way out, the zero keeps approach, which runs on after run_off, from
    // taking an old count for the end of a leg.
    actionCnt = 0;
    aim_at(way_[exit_point], leaving_time);
    cleate_action(gait);
}

void IslandNeko::step() {
    switch (phase_) {
        case Phase::waiting: wait_for_smell(); break;
        case Phase::first_leg:
        case Phase::second_leg: approach(); break;
        case Phase::eating: eat(); break;
        case Phase::leaving: leave(); break;
        case Phase::eaten:
        case Phase::gone: break;
    }
    scale_by_depth();
}

void IslandNeko::wait_for_smell() {
    if (kyoumi_plus_ >= strokes_to_set_off) shima_tugi(Phase::first_leg, turning_point);
    if (until_smelled_.step()) {
        smelled_ = true;
        cleate_action(Action::niou);
        watcher_.cat_noticed_food();
    }
}

void IslandNeko::shima_tugi(Phase leg, int point) {
    phase_ = leg;
    actionCnt = 0;
    // Half the strokes go to each leg. With kiteiAogi_ at 20 the leg is 10 whole moves; approach
    // walks in eighths of a move, so it ends at a count of 20 * 8 / 2 = 80.
    aim_at(way_[point], kiteiAogi_ / 2);
    cleate_action(Action::walk);
}

void IslandNeko::approach() {
    // No bought steps are left, so the wind counts as stopped. This also holds on the first frame
    // of a leg, so a cat that has just set off stands until it is fanned awake.
    if (aogiCnt_ == 0) {
        stand_in_still_air();
    } else if (!rest_.running()) {
        if (!in_gait_pause()) {
            if (action() != Action::walk) cleate_action(Action::walk);
            this_move(1.0 / steps_per_stroke);
        }
        --aogiCnt_;
        nigeCnt_ = 0;
    }

    if (actionCnt == kiteiAogi_ * steps_per_stroke / 2) {
        if (phase_ == Phase::first_leg) {
            shima_tugi(Phase::second_leg, dish_point);
        } else {
            phase_ = Phase::eating;
        }
        rest_.start(main.seconds(rest_seconds));
        cleate_action(Action::suwaru);
    }
    rest_.step();
}

void IslandNeko::stand_in_still_air() {
    // Sitting down resets the price of waking to 10 strokes, whatever was already paid off the 5
    // for standing.
    if (nigeCnt_ == 0) {
        stand();
        ugokihukki_ = strokes_to_wake_standing;
    } else if (nigeCnt_ == main.seconds(sit_seconds)) {
        cleate_action(Action::suwaru);
        ugokihukki_ = strokes_to_wake_sitting;
    }
    ++nigeCnt_;

    // The first cat has all the patience in the world.
    if (!pro.tutEnd) return;
    if (nigeCnt_ == main.seconds(restless_seconds)) watcher_.cat_grew_restless();
    if (nigeCnt_ == main.seconds(run_off_seconds)) run_off();
}

void IslandNeko::run_off() {
    // The exit has to be raised before shima_nige, which aims at it.
    if (phase_ == Phase::second_leg) way_[exit_point].y -= exit_lift;
    shima_nige(Action::nige);
    watcher_.cat_ran_off();
}

void IslandNeko::eat() {
    if (tabeteruCnt_ == 0) {
        cleate_action(Action::eat);
        move_to(eating_place);
        way_[exit_point].y -= exit_lift;
        watcher_.cat_began_eating();
    }
    // The last frame of the meal reports the end instead of a bite, even when it falls on a
    // multiple of bite_time.
    if (++tabeteruCnt_ == main.seconds(meal_seconds)) {
        phase_ = Phase::eaten;
        watcher_.cat_finished_eating();
    } else if (tabeteruCnt_ % bite_time == 0) {
        watcher_.cat_took_a_bite();
    }
}

void IslandNeko::leave() {
    if (actionCnt == 0) watcher_.cat_set_off();
    this_move();
    if (actionCnt < moveCnt) return;
    phase_ = Phase::gone;
    remove();
    watcher_.cat_has_gone();
}

void IslandNeko::scale_by_depth() {
    // Depth is measured against the dish's height, which must not truncate to zero. Halfway down,
    // the scale is 0.7 + 0.3 * 0.5 = 0.85. A negative scale_x mirrors the cat to face the dish.
    const double nearness = std::trunc(std::abs(y)) / std::trunc(std::abs(way_[dish_point].y));
    const bool faces_dish = phase_ == Phase::second_leg || phase_ == Phase::eating || phase_ == Phase::eaten;
    scale_y = farthest_scale + (1 - farthest_scale) * nearness;
    scale_x = faces_dish ? -scale_y : scale_y;
}

}  // namespace mewcrest
