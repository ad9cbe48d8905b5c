#pragma once

#include "system/counts.h"
#include "system/packed_list.h"

namespace mewcrest {

/// A cat that has been called to the plaza.
struct Visitor {
    int no = 0;
    double time = 0;    ///< When the plaza first showed it. Its stay counts from then.
    bool flag = false;  ///< The plaza has shown it.

    bool operator==(const Visitor&) const = default;
    void clear() { *this = {}; }
};

using Roster = PackedList<Visitor, cat_count, max_visitors>;

/// A toy that stands in the plaza.
struct PlacedToy {
    int no = 0;
    double x = 0;
    double y = 0;
    double time = 0;     ///< When it was placed or re-armed.
    int sakuzyo = 0;     ///< The shop row it was placed from.
    bool kouka = false;  ///< In effect: it has yet to call a cat.

    bool operator==(const PlacedToy&) const = default;
    void clear() { *this = {}; }
};

using PlacedToys = PackedList<PlacedToy, max_placed_toys>;

enum class FindType { none, gift, dropped };

/// Something that lies on the plaza floor.
struct FloorItem {
    int no = 0;    ///< The cat that left it.
    double x = 0;  ///< The spot, which stays with the slot when the item goes.
    double y = 0;
    int syurui = 0;  ///< Which kind of find.
    FindType type = FindType::none;

    bool operator==(const FloorItem&) const = default;
    void clear() { *this = {.x = x, .y = y}; }
};

class Floor : public PackedList<FloorItem, floor_spots> {
public:
    /// Lays an item on the next free spot. False when there is none.
    bool add(int owner, int kind, FindType type) {
        return !full() && PackedList::add({.no = owner, .x = end()->x, .y = end()->y, .syurui = kind, .type = type});
    }
};

}  // namespace mewcrest
