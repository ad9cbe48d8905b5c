#pragma once

#include "game/plaza/no_interest_mark.h"
#include "game/plaza/pair_play.h"
#include "game/plaza/plaza_toys.h"

namespace mewcrest {

/// What happens when a cat touches a toy. It chases a toy that the player waves at it, gets into a fixed one, and
/// picks up a burr from the burr plant; but only if that toy is one of its two favourites.
class ToyRules : private UsesMain {
public:
    ToyRules(GameScene& scene, PlazaToys& toys, PairPlay& pairs) : scene_(scene), toys_(toys), pairs_(pairs) {}

    /// A cat has been seen with this favourite toy for the first time, which is now in its record.
    stage::Signal<int> discovered;

    /// Where two cats reach a toy at once, the one added first gets it.
    void add(PlazaNeko& cat) { guests_.push_back({cat, {scene_, cat}}); }
    /// Tests every toy against every cat.
    void step();
    /// Ends every play with a toy that is being put away.
    void free_cats_of(int toy);

private:
    /// A cat, and how its current play has gone.
    struct Guest {
        PlazaNeko& cat;
        NoInterestMark mark;
        /// Frames for which the toy has been held against it without a break.
        Frames kyoumiCnt = 0;
        /// The afterglow (yoin): frames in a fixed toy, or with a chase toy lying still or gone.
        Frames yoinCnt = 0;
        /// It has been touching (ataru) the chase toy ever since the play began.
        bool atatteru = false;
    };

    /// The rules (hantei) for toys that move, fixed toys and the burr plant.
    void hantei_move(omotya& toy, Guest& guest);
    void hantei_fix(omotya& toy, Guest& guest);
    void hantei_onamomi(omotya& toy, Guest& guest);

    void start_chase(const omotya& toy, Guest& guest);
    void go_on_chasing(const omotya& toy, Guest& guest, bool touching);
    void get_in(omotya& toy, Guest& guest);
    void reveal(int toy, const PlazaNeko& cat);

    GameScene& scene_;
    PlazaToys& toys_;
    PairPlay& pairs_;
    std::vector<Guest> guests_;
    /// The wall clock, read every second (itibyou goto); 0 during the first.
    double itibyougotozikan_ = 0;
    Frames itibyougoto_ = 0;
};

}  // namespace mewcrest
