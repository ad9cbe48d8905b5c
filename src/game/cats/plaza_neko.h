#pragma once

#include "game/cats/neko.h"

namespace mewcrest {

/// A cat in the plaza. Left alone it wanders from spot to spot, sits, naps, sulks and does its trick; toys and
/// playmates take it out of that for a while.
class PlazaNeko : public Neko {
public:
    /// The toy kind whose burrs stick to a cat.
    static constexpr int burr_toy = 12;

    /// It starts on any one of `spots`, sitting or asleep.
    PlazaNeko(int no, OneBased<stage::Point> spots);

    /// Awake, not in its trick, not bored and not busy with a toy.
    bool open_to_toys() const { return doing_ == Doing::moving && !missingFlag_ && asonderuNo_ == 0; }
    /// It has an interest (kyoumi) in its two favourite toys, and in no other.
    bool kyoumi_check(int toy) const { return pro.tables.favourite_slot(myNumber, toy) != 0; }
    /// The toy that it is playing (asobu) with, or whose burr it carries; 0 for none.
    int asonderuNo() const { return asonderuNo_; }

    /// Starts its play with a favourite toy, which lasts until `stop_playing`.
    void chase(int toy) { action_okosu(toy, Doing::chasing); }
    void get_into(int toy, stage::Point at);
    /// Lets go of its toy and moves on, whatever it was doing.
    void stop_playing();
    /// The same, and it looks at no toy until its next move is over.
    void get_bored();
    void turn_to(double toy_x);

    /// A burr rides on it for five seconds and then falls off.
    void stick_burr();
    bool carries_burr() const { return neko_ona_ && neko_ona_->parent() != nullptr; }

    /// Awake, out of any toy, and rested from its last pair play.
    bool open_to_pairs() const;
    bool in_pair() const { return zyareCnt_.running(); }
    /// Hides at `at` for ten seconds, while the pair's clip plays (zyareru) in its place. `zyareOwari` is called
    /// when that ends.
    void join_pair(stage::Point at, std::function<void()> zyareOwari);
    void leave_pair();

private:
    enum class Doing {
        moving,   ///< Walking, sitting or at its pastime, for `moveCnt` frames.
        resting,  ///< Asleep or angry, likewise.
        trick,
        chasing,
        in_toy,
    };

    /// One way of doing a trick: frames of its clip. It pauses on `hold`, if it has one.
    struct Trick {
        int cat = 0;
        int first = 0;
        int hold = 0;
        int end = 0;
    };

    void step() override;
    void step_move();
    void step_trick();
    void step_burr();

    /// Picks what follows a finished move.
    void decide();
    /// Chooses (erabu) the next move, and starts it.
    void erabu();
    void sit();
    void rest(Action action, int rest_seconds);
    /// Starts its trick. False when it has none.
    bool sp_action();
    /// Starts (okosu) the action that it has for `toy`.
    void action_okosu(int toy, Doing play);

    OneBased<stage::Point> posArr_;
    /// The spot chosen last time (zenkai).
    int zenkaiPos_ = 1;
    Doing doing_ = Doing::moving;

    Trick trick_;
    Frames spCnt_ = 0;
    /// The rounds (kurukuru) that the kitten has yet to spin.
    int neko_go_kurukuru_ = 0;

    int asonderuNo_ = 0;
    /// Bored.
    bool missingFlag_ = false;
    /// The burr (onamomi), and its time in the fur.
    stage::ClipPtr neko_ona_;
    Countdown until_burr_falls_;

    /// The pair play, and the rest (yoin) after it.
    Countdown zyareCnt_;
    Countdown zyareYoin_;
    std::function<void()> zyareOwari_;
};

using PlazaCats = std::vector<PlazaNeko*>;

}  // namespace mewcrest
