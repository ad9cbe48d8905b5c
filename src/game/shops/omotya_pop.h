#pragma once

#include <vector>

#include "game/shops/shop.h"

namespace mewcrest {

class omotyaMC;
class settiBar;

/// The toy (omotya) shop in the plaza. It sells the toys in stock, and asks the plaza to place (setti) or remove those
/// that the player owns. The plaza's wide banner rests while it is up.
class omotyaPop : public Shop {
public:
    explicit omotyaPop(GameScene& scene);

    /// The plaza is to place this toy, from this row. There is room for it. It follows `closed`.
    stage::Signal<int, int> place_chosen;
    /// The plaza is to take this toy away, out of `pro.setti_omotya` too.
    stage::Signal<int> remove_chosen;

    void show();

private:
    void add_toy(int toy);
    void refresh_rows();
    void setti_suru(int toy, int row);
    void show_visitors(int toy);
    void _setti_yes_btn();

    void deliver(int toy) override;

    settiBar& setti_bar_;
    /// The hint above the list.
    stage::Clip& ueno_setumei_ = itiran_.child<stage::Clip>("ueno_setumei");
    ShopDialog setti_pop_{itiran_.child<stage::Clip>("setti_pop"), "setti_matome", "setti_btn"};
    stage::Node& setti_icon_ = setti_pop_.body.child("setti_icon");
    stage::Container& faces_ = setti_pop_.body.child<stage::Container>("faces");
    std::vector<omotyaMC*> listMC_;
    /// The toy in the place dialog (okuyotei: about to be placed), and its row.
    int okuyotei_no_ = 0;
    int okuyotei_id_ = 0;
    stage::Handle closing_;
};

}  // namespace mewcrest
