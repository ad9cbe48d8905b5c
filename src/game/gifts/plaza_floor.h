#pragma once

#include <functional>
#include <map>

#include "game/cats/neko_manager.h"
#include "game/gifts/omiyage_pop.h"

namespace mewcrest {

/// The gifts and dropped items that lie among the cats in the plaza, and picking them up.
class PlazaFloor : private UsesMain {
public:
    /// `may_pick` says whether the scene allows a pickup now. An open result popup refuses one by itself.
    PlazaFloor(GameScene& scene, NekoManager& layer, std::function<bool()> may_pick)
        : scene_(scene), layer_(layer), may_pick_(std::move(may_pick)) {}

    /// On entry: shows every item in the record.
    void lay_out() { lay_out_after(0); }
    /// On resuming: shows the items that were dropped since the save at the suspend.
    void lay_out_new() { lay_out_after(pro.kirumae_kosu); }

private:
    void lay_out_after(int position);
    /// Makes (tukuru) the item of a record.
    void omiyage_tukuru(int position);
    /// The item was tapped.
    void _omiyage(stage::Node& item);
    /// Takes the item off the lawn and out of the record.
    FloorItem take(stage::Node& item);

    GameScene& scene_;
    NekoManager& layer_;
    std::function<bool()> may_pick_;
    /// Where each item on the lawn stands in the record, which may hold others that are not shown yet.
    std::map<const stage::Node*, int> positions_;
    /// The factor (hosei) of the last pickup. It carries over when the table has none for the number of friends.
    double nowHosei_ = 1;
    omiyagePop* popup_ = nullptr;
};

}  // namespace mewcrest
