#pragma once

#include <map>

#include "game/cats/neko_manager.h"
#include "game/plaza/omotya.h"

namespace mewcrest {

/// The toys that are out, their slots in the game state, and the finger that drags them.
class PlazaToys : private UsesMain {
public:
    /// The toys stand in `layer`. A drag goes on anywhere in `scene`, and starts only while `may_drag`.
    PlazaToys(stage::Node& scene, NekoManager& layer, std::function<bool()> may_drag);

    /// Puts out the toys of last time (zenkai), and starts their waits for a cat again.
    void _omotyaOku_zenkai();
    /// Puts out (oku) toy `no` from row `sakuzyoNo` of the shop, unless it is out already or three others are.
    void _omotyaOku(int no, int sakuzyoNo);
    void remove(int no);
    /// Writes the slots into the record, with where the toys stand now. Does not flush.
    void store();

    /// The toys by kind.
    const std::map<int, omotya*>& all() const { return omotyaObj_; }
    /// Takes `toy` out of the player's hand, if it is there.
    void let_go(omotya& toy);

private:
    void put_out(int no, stage::Point at);
    void _down(int no);
    void _move(stage::Point finger);
    void _up();

    NekoManager& layer_;
    std::function<bool()> may_drag_;
    std::map<int, omotya*> omotyaObj_;
};

}  // namespace mewcrest
