#pragma once

#include "game/cats/neko.h"
#include "game/cats/neko_manager.h"

namespace mewcrest {

/// The cat that visits an island area. The smell of a food draws it to the dish in two legs, a few steps for each
/// stroke of the fan; there it eats, and waits to be sent off. If the wind stops for too long, it runs off.
class IslandNeko : public Neko {
public:
    enum class Phase { waiting, first_leg, second_leg, eating, eaten, leaving, gone };

    /// Hears what the cat does, in the step that it does it.
    class Watcher {
    public:
        virtual ~Watcher() = default;

        virtual void cat_noticed_food() = 0;
        virtual void cat_grew_restless() = 0;
        virtual void cat_ran_off() = 0;
        virtual void cat_began_eating() = 0;
        /// Every few frames of a meal.
        virtual void cat_took_a_bite() = 0;
        virtual void cat_finished_eating() = 0;
        virtual void cat_set_off() = 0;
        virtual void cat_has_gone() = 0;
    };

    /// The cat's way through `area`, whose scenery decides where it starts and turns.
    static OneBased<stage::Point> way_through(const NekoManager& layer, int area, double start_shift);

    IslandNeko(int no, OneBased<stage::Point> way, Watcher& watcher);

    Phase imano_fase() const { return phase_; }
    CatRecord& record() const { return pro.neko[myNumber]; }

    /// One stroke of the fan over a food.
    void fanned();
    /// Puts the cat at `place` with its meal behind it, for a tutorial that resumes there.
    void resume_after_meal(stage::Point place);
    /// Leaves the area (shima) with `gait`.
    void shima_nige(Action gait);

private:
    /// Counts a stroke that the cat has smelled.
    void aoidanode_plus();

    void step() override;
    void wait_for_smell();
    void approach();
    void stand_in_still_air();
    void eat();
    void leave();

    /// Sets out on the next (tugi) leg, towards `point`.
    void shima_tugi(Phase leg, int point);
    void run_off();
    void scale_by_depth();

    OneBased<stage::Point> way_;
    Watcher& watcher_;
    Phase phase_ = Phase::waiting;
    /// The strokes that the two legs take together.
    const int kiteiAogi_ = record().kiteiaogi;

    /// From the first stroke until the smell has reached the cat.
    Countdown until_smelled_;
    bool smelled_ = false;
    /// Interest (kyoumi): the strokes since then.
    int kyoumi_plus_ = 0;

    /// The steps that strokes have bought and the cat has yet to walk.
    Frames aogiCnt_ = 0;
    /// The strokes that it takes to get the halted cat going again.
    int ugokihukki_ = 0;
    /// The frames since the wind stopped.
    Frames nigeCnt_ = 0;
    /// The rest after a leg, during which strokes count for nothing.
    Countdown rest_;
    /// The frames spent eating.
    Frames tabeteruCnt_ = 0;
};

}  // namespace mewcrest
