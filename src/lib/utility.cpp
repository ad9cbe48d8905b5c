/*
 * Puts chosen children of a container in order of their y by swapping them among the slots they
 * already hold.
 */
#include "lib/utility.h"

#include <algorithm>

namespace mewcrest::Utility {

void sortY(const std::vector<stage::NodePtr>& objList, stage::Container& container) {
    std::vector<int> slots;
    std::vector<stage::Node*> actors;
    for (int slot = 0; slot < container.child_count(); ++slot) {
        const stage::NodePtr& child = container.children()[slot];
        if (std::ranges::find(objList, child) == objList.end()) continue;
        slots.push_back(slot);
        actors.push_back(child.get());
    }
    // Stable, so that actors side by side don't flicker.
    std::ranges::stable_sort(actors, {}, &stage::Node::y);
    // Slots ascend, so the smallest y gets the lowest. Children are looked up afresh because
    // earlier swaps move them.
    for (std::size_t rank = 0; rank < actors.size(); ++rank) {
        container.swap_children(*actors[rank], *container.children()[slots[rank]]);
    }
}

}  // namespace mewcrest::Utility
