#pragma once

#include <array>

#include "game/uses_main.h"

namespace mewcrest {

/// What a cat can be seen doing. Each has a symbol, named by the word and the cat's number.
enum class Action {
    stop,      ///< Standing, in one of five poses.
    walk,      ///< Walking.
    run,       ///< Running.
    nige,      ///< Slinking off.
    niou,      ///< Sniffing.
    okoru,     ///< Angry.
    ziwaziwa,  ///< Something slow, on the spot.
    eat,       ///< Eating.
    suwaru,    ///< Sitting.
    neru,      ///< Sleeping.
    zyareru1,  ///< Playing with its first favourite toy...
    zyareru2,  ///< ...and with its second.
    sp,        ///< Its own special trick; cats 1 to 5 only.
};

/// One cat (neko) on screen: it shows one action at a time and moves in straight lines. The title, the island and the
/// plaza each have a kind of their own, which decides what it does.
class Neko : public stage::Container, protected UsesMain {
public:
    const int myNumber;

    /// One frame, unless the cat is held.
    void play_loop() {
        if (ugokuKyoka_) step();
    }

    /// Shows an action from its first frame, behind anything else that the cat carries.
    stage::Clip& cleate_action(Action action);
    /// Shows one of the five standing poses, by chance or by its number.
    void stand();
    void stand(int pose);
    Action action() const { return action_; }
    stage::Clip& action_clip() const { return *clips_.at(static_cast<std::size_t>(action_)); }

    /// A held cat freezes, and its frames are not counted.
    void set_held(bool held);
    bool held() const { return !ugokuKyoka_; }

    /// Cats are drawn facing left.
    void face_right(bool right) { scale_x = right ? -1 : 1; }

protected:
    explicit Neko(int no);

    virtual void step() = 0;

    /// Sets the speed that reaches `target`, cut to whole units, in `duration` full steps.
    void aim_at(stage::Point target, Frames duration);
    /// Keeps the cat where it is while its frames go on being counted.
    void muki_reset() { speed_ = {}; }
    stage::Point speed() const { return speed_; }
    /// One step, or a share of one. Either counts as a frame of the action.
    void this_move(double share = 1);
    /// Cats 4 and 7 stop to look round in the middle of their walk.
    bool in_gait_pause() const;

    /// Frames spent in the current action, and the frames that the current move lasts.
    Frames actionCnt = 0;
    Frames moveCnt = 100;

private:
    std::array<stage::ClipPtr, static_cast<std::size_t>(Action::sp) + 1> clips_;
    Action action_ = Action::stop;
    stage::Point speed_;
    /// Allowed to move.
    bool ugokuKyoka_ = true;
    bool was_playing_ = false;
};

}  // namespace mewcrest
