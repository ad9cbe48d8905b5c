/*
 * Drops a gift by the dish, and on a permitted tap pays its money and opens the popup. The random
 * wrapping is only a look: the cat and food captured at the drop settle the contents.
 */
#include "game/gifts/island_gift.h"

#include "game/gifts/omiyage.h"

namespace mewcrest {

void IslandGift::drop(int cat, int food) {
    const int wrapping = main.random(dropped_kinds + 1, find_count);
    const stage::Point by_the_dish{335.8, 618.15 + pro.displayDifferHeight / 2};
    omiyage& gift = scene_.add_to_world(std::make_shared<omiyage>(wrapping, by_the_dish));
    on_click(gift, [this, &gift, cat, food] { _omiyage(gift, cat, food); });
}

/// The food decides what is in the gift, and how much.
void IslandGift::_omiyage(stage::Node& gift, int cat, int food) {
    sound("omiyage");
    // A refused tap has already made its sound, but the gift stays and can be tapped again.
    if (!may_pick_()) return;
    const double amount = pro.tables.sima_omiyagekin[cat][food];
    gift.remove();
    pro.earn(amount);
    scene_.hedder.show_money(pro.okane);
    scene_.first_use(popup_, scene_, omiyagePop::Back::once_standing)
        .show({.kind = food, .type = FindType::gift, .owner = cat, .amount = amount});
}

}  // namespace mewcrest
