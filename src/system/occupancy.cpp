/*
 * Seats cats by area: place writes the three lists together at one area, and the searches walk
 * areas 1 to area_count through cat_in.
 */
#include "system/occupancy.h"

#include <iterator>

#include "common/one_based.h"
#include "system/counts.h"

namespace mewcrest {

int AreaList::operator[](int area) const {
    check_number(area, area_count);
    return area < std::ssize(entries) ? entries[area] : 0;
}

void AreaList::set(int area, int value) {
    check_number(area, area_count);
    // Growing to area + 1 fills the gap with zeros: setting area 3 in an empty list leaves four
    // entries, 0 to 3.
    if (area >= std::ssize(entries)) entries.resize(area + 1);
    entries[area] = value;
}

Occupancy Occupancy::vacant() {
    const AreaList zeros{std::vector<int>(area_count + 1)};
    return {zeros, zeros, zeros};
}

int Occupancy::area_of(int cat) const {
    for (int area = 1; area <= area_count; ++area) {
        // The lowest area wins. For cat 0 that is the first vacant one.
        if (cat_in(area) == cat) return area;
    }
    return 0;
}

int Occupancy::count() const {
    int cats = 0;
    for (int area = 1; area <= area_count; ++area) cats += cat_in(area) != 0;
    return cats;
}

void Occupancy::place(int area, int cat) {
    dokoniArr.set(area, cat != 0);
    nanigaArr.set(area, cat);
    pointArr.set(area, cat != 0);
}

}  // namespace mewcrest
