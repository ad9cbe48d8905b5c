/*
 * Walks the tree of stage nodes to collect the shown ones, to test a node against a dotted path,
 * to write such a path, and to look for a point where a press reaches a node. Matching rests on
 * the node's own name, its symbol's and those of its classes. Class names come from run-time type
 * information and are worked out once per type, in a table that matching and path writing share.
 */
#include "driver/finder.h"

#include <cxxabi.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "stage/clip.h"

namespace drive {
namespace {

using Names = std::vector<std::string>;

// Adds the unqualified name of `type`, then climbs to its base class until it meets one in
// `stage::` or `std::`. A `game::Cat` derived from `stage::Clip` gives just `Cat`. Where there are
// several bases, only the first is followed.
void add_class_names(const std::type_info& type, Names& names) {
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view full = text.get();
    if (full.starts_with("stage::") || full.starts_with("std::")) return;
    names.emplace_back(full.substr(full.rfind(':') + 1));

    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        add_class_names(*single->__base_type, names);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        add_class_names(*several->__base_info[0].__base_type, names);
    }
}

/// The game's class of the object, followed by those it derives from.
const Names& class_names(const stage::Node& node) {
    // Keyed by the object's dynamic type. Growing an `unordered_map` does not move its elements,
    // so references returned earlier stay valid.
    static std::unordered_map<std::type_index, Names> known;
    const auto [entry, added] = known.try_emplace(typeid(node));
    if (added) add_class_names(typeid(node), entry->second);
    return entry->second;
}

// The empty name is refused first, because it would equal the name of any unnamed node.
bool answers_to(const stage::Node& node, std::string_view name) {
    return !name.empty() &&
           (node.name == name || symbol_of(node) == name || std::ranges::count(class_names(node), name) > 0);
}

void collect(stage::Node& node, const std::function<bool(stage::Node&)>& wanted, Nodes& found) {
    // A hidden node ends the walk of its branch, so its descendants are left out whatever their
    // own state.
    if (!node.shown()) return;
    if (wanted(node)) found.push_back(&node);
    if (const auto* container = dynamic_cast<stage::Container*>(&node)) {
        const std::vector<stage::NodePtr>& children = container->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) collect(**child, wanted, found);
    }
}

}  // namespace

Nodes visible_nodes(const stage::Stage& stage, const std::function<bool(stage::Node&)>& wanted) {
    Nodes found;
    collect(stage.root(), wanted, found);
    return found;
}

bool matches(const stage::Node& node, std::string_view path) {
    // Consumes the last name of `path` if the candidate answers to it. For "menu.ok" it tests "ok"
    // and leaves "menu"; with no dot left, the path becomes empty, which means that all names were
    // found.
    const auto take_last_if = [&path](const stage::Node& candidate) {
        const std::size_t dot = path.rfind('.');
        if (!answers_to(candidate, path.substr(dot + 1))) return false;
        path = path.substr(0, dot == std::string_view::npos ? 0 : dot);
        return true;
    };
    if (!take_last_if(node)) return false;
    // Taking the nearest ancestor that fits is enough, as it leaves the most ancestors for the
    // names still to come. A failed test is a permitted gap, so its result is ignored.
    for (const stage::Node* above = node.parent(); above != nullptr && !path.empty(); above = above->parent()) {
        take_last_if(*above);
    }
    return path.empty();
}

std::string path_of(const stage::Node& node) {
    const std::string above = node.parent() != nullptr ? path_of(*node.parent()) : "";
    std::string own = !node.name.empty() ? node.name : symbol_of(node);
    // The last resort is the most derived class; a plain `stage::` object has none and adds no
    // part to the path.
    if (own.empty() && !class_names(node).empty()) own = class_names(node).front();
    return above.empty() || own.empty() ? above + own : above + '.' + own;
}

std::string symbol_of(const stage::Node& node) {
    const auto* clip = dynamic_cast<const stage::Clip*>(&node);
    return clip != nullptr ? clip->symbol().name : "";
}

std::optional<stage::Point> touch_point(const stage::Node& node, const stage::Rect& display,
                                        const std::function<bool(stage::Point, stage::Node& hit)>& allowed) {
    stage::Rect area = node.stage_bounds().intersected(display);
    // Starts at the node itself: one untouchable link in the chain rules out a press, and each
    // mask on the way up narrows the area.
    for (const stage::Node* above = &node; above != nullptr; above = above->parent()) {
        if (!above->touchable) return std::nullopt;
        if (const stage::Node* mask = above->mask()) area = area.intersected(mask->stage_bounds());
    }
    if (area.empty()) return std::nullopt;
    // The middle first, then ever finer grids.
    for (const int cells : {1, 3, 8}) {
        // Tests the centres of the cells row by row. With 3 cells a side, index 5 is column 2, row
        // 1: 2.5/3 of the width and 1.5/3 of the height. At most 1 + 9 + 64 points are tried.
        for (int index = 0; index < cells * cells; ++index) {
            const int row = index / cells;
            const stage::Point point{area.left + area.width * (index % cells + 0.5) / cells,
                                     area.top + area.height * (row + 0.5) / cells};
            stage::Node* hit = node.stage().pick(point);
            if (hit != nullptr && (hit == &node || hit->is_inside(node)) && allowed(point, *hit)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace drive
