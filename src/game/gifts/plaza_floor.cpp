/*
 * Lays out an item for each record after a given position, and turns a permitted tap into money
 * and a result popup. `positions_` links each node to its record by number, so the map and the
 * record must shrink together, which `take` sees to.
 */
#include "game/gifts/plaza_floor.h"

#include "game/gifts/omiyage.h"

namespace mewcrest {

void PlazaFloor::lay_out_after(int position) {
    while (++position <= pro.omiyage_kioku.count()) omiyage_tukuru(position);
}

void PlazaFloor::omiyage_tukuru(int position) {
    const FloorItem& record = pro.omiyage_kioku[position];
    const auto item = std::make_shared<omiyage>(record.syurui, stage::Point{record.x, record.y});
    item->lie_still();
    layer_.add_sorted(item);
    positions_[item.get()] = position;
    on_click(*item, [this, &item = *item] { _omiyage(item); });
}

void PlazaFloor::_omiyage(stage::Node& item) {
    if (is_open(popup_) || !may_pick_()) return refuse();
    sound("omiyage");
    const FloorItem found = take(item);
    // A gift pays at factor 1 and leaves that as the last factor, so a dropped item picked up next
    // without a table entry also pays at 1.
    nowHosei_ = found.type == FindType::gift ? 1 : pro.tables.drop_factor(pro.natukineko).value_or(nowHosei_);
    const double amount = pro.tables.omiyagegakuArr[found.no][found.syurui] * nowHosei_;
    pro.earn(amount);
    // One flush stores the item's removal, its money, and whatever was bought with the money so far.
    pro.write_back();
    scene_.hedder.show_money(pro.okane);
    scene_.first_use(popup_, scene_, omiyagePop::Back::at_once)
        .show({.kind = found.syurui, .type = found.type, .owner = found.no, .amount = amount});
}

FloorItem PlazaFloor::take(stage::Node& item) {
    const int taken = positions_.extract(&item).mapped();
    // Removing a record moves the later ones up. With 2 taken out of 4, items 3 and 4 become 2 and
    // 3.
    for (auto& [other, position] : positions_) {
        if (position > taken) --position;
    }
    layer_.remove_sorted(item);
    const FloorItem found = pro.omiyage_kioku[taken];
    pro.omiyage_kioku.remove_at(taken);
    return found;
}

}  // namespace mewcrest
