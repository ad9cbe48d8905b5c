#pragma once

#include <functional>

#include "game/gifts/omiyage_pop.h"

namespace mewcrest {

/// The gift with which a befriended cat repays a meal on the island. It is in no record: left lying, it is lost.
class IslandGift : private UsesMain {
public:
    /// `may_pick` says whether the cat is on its way out.
    IslandGift(GameScene& scene, std::function<bool()> may_pick) : scene_(scene), may_pick_(std::move(may_pick)) {}

    /// `cat` has eaten `food`, and its gift falls by the dish.
    void drop(int cat, int food);

private:
    /// The gift was tapped.
    void _omiyage(stage::Node& gift, int cat, int food);

    GameScene& scene_;
    std::function<bool()> may_pick_;
    omiyagePop* popup_ = nullptr;
};

}  // namespace mewcrest
