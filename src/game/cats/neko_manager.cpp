/*
 * Steps the cats first and sorts afterwards, so that the depth order follows their new positions.
 * cats_ keeps each cat alive, while sortlist_ holds whatever takes part in the sorting.
 */
#include "game/cats/neko_manager.h"

#include "lib/utility.h"

namespace mewcrest {

OneBased<stage::Point> NekoManager::maxT(const Layout& layout) const {
    // This clip is built just to read its markers, whose positions become layer positions once the
    // placement is added.
    const stage::Clip markers(stage(), layout.symbol);
    OneBased<stage::Point> points;
    for (int k = 1; k <= layout.markers; ++k) {
        points.push_back(layout.placement + markers.child(std::string(layout.marker) + std::to_string(k)).position());
    }
    return points;
}

void NekoManager::add_sorted(const stage::NodePtr& node) {
    set_sorted(add(node), true);
}

void NekoManager::remove_sorted(stage::Node& node) {
    node.remove();
    set_sorted(node, false);
}

void NekoManager::set_sorted(stage::Node& node, bool sorted) {
    const stage::NodePtr shared = node.shared_from_this();
    std::erase(sortlist_, shared);
    if (sorted) sortlist_.push_back(shared);
}

void NekoManager::play_loop() {
    for (const auto& cat : cats_) cat->play_loop();
    Utility::sortY(sortlist_, *this);
}

}  // namespace mewcrest
