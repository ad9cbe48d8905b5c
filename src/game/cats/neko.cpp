/*
 * Shows a cat as one clip per action, created on first use and kept for reuse, with the current
 * one on display. Derived cats set a speed with aim_at and spend it through this_move, while
 * holding stops both the clip and the steps.
 */
#include "game/cats/neko.h"

#include <cmath>

namespace mewcrest {
namespace {

// The order must match Action, whose values index this list. Cat 3 walking is the symbol "walk3".
constexpr std::array action_words{"stop", "walk",   "run",  "nige",     "niou",     "okoru", "ziwaziwa",
                                  "eat",  "suwaru", "neru", "zyareru1", "zyareru2", "sp"};
constexpr int standing_poses = 5;

struct GaitPause {
    int cat;
    int first_frame;
    int last_frame;
};
constexpr std::array<GaitPause, 2> gait_pauses{{{4, 12, 22}, {7, 13, 17}}};

}  // namespace

Neko::Neko(int no) : Container(Main::getInstance().stage()), myNumber(no) {
    stand();
}

stage::Clip& Neko::cleate_action(Action action) {
    if (const stage::ClipPtr& shown = clips_.at(static_cast<std::size_t>(action_))) shown->remove();
    action_ = action;
    const auto index = static_cast<std::size_t>(action);
    stage::ClipPtr& clip = clips_.at(index);
    if (!clip) clip = stage().library().create(action_words.at(index) + std::to_string(myNumber));
    insert(clip, 0);
    clip->play_from(1);
    was_playing_ = true;
    return *clip;
}

void Neko::stand() {
    stand(main.random(1, standing_poses));
}

void Neko::stand(int pose) {
    cleate_action(Action::stop).stop_at(pose);
    // A pose is a still frame, so releasing a held cat must not start it.
    was_playing_ = false;
}

void Neko::set_held(bool held) {
    // A second hold would record the stopped clip as not playing, and the release would then leave
    // it frozen.
    if (held == this->held()) return;
    ugokuKyoka_ = !held;
    if (held) {
        was_playing_ = action_clip().playing();
        action_clip().stop();
    } else if (was_playing_) {
        action_clip().play();
    }
}

void Neko::aim_at(stage::Point target, Frames duration) {
    moveCnt = duration;
    // From x 40 to 100.7 in 50 frames, the speed is (100 - 40) / 50 = 1.2.
    speed_ = {(std::trunc(target.x) - x) / duration, (std::trunc(target.y) - y) / duration};
}

void Neko::this_move(double share) {
    x += speed_.x * share;
    y += speed_.y * share;
    ++actionCnt;
}

bool Neko::in_gait_pause() const {
    const int frame = action_clip().frame();
    return action_ == Action::walk && std::ranges::any_of(gait_pauses, [&](const GaitPause& pause) {
               return pause.cat == myNumber && pause.first_frame <= frame && frame <= pause.last_frame;
           });
}

}  // namespace mewcrest
