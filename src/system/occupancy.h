#pragma once

#include <vector>

namespace mewcrest {

/// A number for each area. It starts empty: a missing entry reads 0, and a write makes room.
struct AreaList {
    std::vector<int> entries;  ///< By area, behind an unused entry 0.

    bool operator==(const AreaList&) const = default;

    int operator[](int area) const;
    void set(int area, int value);
};

/// Which cat sits in which area of the island.
struct Occupancy {
    AreaList dokoniArr;  ///< Where: 1 when a cat sits there.
    AreaList nanigaArr;  ///< Which cat.
    AreaList pointArr;   ///< 1 until the encounter has been counted.

    /// All seven areas, each without a cat.
    static Occupancy vacant();

    bool operator==(const Occupancy&) const = default;

    /// The cat that sits in `area`, or 0.
    int cat_in(int area) const { return dokoniArr[area] != 0 ? nanigaArr[area] : 0; }
    /// The area in which `cat` sits, or 0.
    int area_of(int cat) const;
    /// How many areas hold a cat.
    int count() const;
    /// A cat sits in `area`, and meeting it has not been counted yet.
    bool encounter_pending(int area) const { return cat_in(area) != 0 && pointArr[area] != 0; }

    /// Seats `cat` for a new encounter, in place of whoever sat there.
    void place(int area, int cat);
    void vacate(int area) { place(area, 0); }
};

}  // namespace mewcrest
