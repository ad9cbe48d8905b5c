#pragma once

#include <map>

#include "game/cats/neko_manager.h"
#include "game/cats/plaza_neko.h"

namespace mewcrest {

/// Playmates that meet play together: one clip shows the two of them, while the cats themselves are hidden.
class PairPlay {
public:
    /// The number of the pair that two cats make, in either order, or 0.
    static int zyare_check(int cat, int other);

    PairPlay(NekoManager& layer, const PlazaCats& cats) : layer_(layer), cats_(cats) {}

    /// Starts the play of any pair that has met.
    void step();
    /// Ends the pair play that `cat` is in, if any, for its playmate too.
    void break_up(const PlazaNeko& cat);

private:
    struct Play {
        stage::ClipPtr clip;
        std::array<PlazaNeko*, 2> cats{};
    };

    /// The rule (hantei) for two cats.
    void hantei_zyare(PlazaNeko& cat, PlazaNeko& other);
    /// The end (owari) of pair `no`'s clip.
    void zyareOwari(int no);

    NekoManager& layer_;
    const PlazaCats& cats_;
    /// The running plays, by pair.
    std::map<int, Play> nekoAndzyare_;
};

}  // namespace mewcrest
