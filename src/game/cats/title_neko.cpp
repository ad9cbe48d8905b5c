/*
 * Draws a random idle pose and holds it until the first tap, which turns the cat into a runner
 * bound for the exit; later taps return at once. `step` moves the runner until `actionCnt` reaches
 * `moveCnt`, and stops the clip on that frame.
 */
#include "game/cats/title_neko.h"

namespace mewcrest {
namespace {

constexpr Frames run_time = 100;

}  // namespace

TitleNeko::TitleNeko(int no, int spot_draw, stage::Point exit, std::function<void()> on_tap) : Neko(no) {
    strike_pose(spot_draw);
    on_click(*this, [this, exit, on_tap = std::move(on_tap)] {
        if (running_off_) return;
        title_nige(exit);
        on_tap();
    });
    main.myClickManager.setDownMeido(*this, 0);
}

void TitleNeko::strike_pose(int spot_draw) {
    const bool mirrored = main.random(1, 100) % 2 == 0 && spot_draw != 3;
    const int pose = main.random(1, 100);
    face_right(mirrored);
    // A draw of 1 to 10 sleeps, 61 to 100 sits and 11 to 60 walks, except that a mirrored cat with
    // `spot_draw` 4 sits then too.
    if (pose <= 10) {
        cleate_action(Action::neru);
    } else if (pose > 60 || (mirrored && spot_draw == 4)) {
        cleate_action(Action::suwaru);
    } else if (stage::Clip& walk = cleate_action(Action::walk); !mirrored) {
        walk.stop();
    }
}

void TitleNeko::title_nige(stage::Point exit) {
    running_off_ = true;
    aim_at(exit, run_time);
    cleate_action(Action::run);
    face_right(false);
}

void TitleNeko::step() {
    if (running_off_ && actionCnt < moveCnt) this_move();
    if (actionCnt == moveCnt) action_clip().stop();
}

}  // namespace mewcrest
