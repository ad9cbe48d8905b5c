/*
 * Keeps an ordered list of shared children, each with a bare pointer back to its parent. Adding
 * and removing update both sides together, and the list order is the painting order. Lookups,
 * bounds and the frame tick walk down the same list, with the last two passing over children that
 * aren't present.
 */
#include "stage/container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace stage {

Container::~Container() {
    // Others may still hold a child, which must not keep a pointer to a destroyed parent.
    for (const NodePtr& node : children_) node->parent_ = nullptr;
}

Clip& Container::add_symbol(std::string_view symbol, Point at) {
    Clip& clip = add(stage().library().create(symbol));
    clip.move_to(at);
    return clip;
}

void Container::insert(NodePtr node, int index) {
    // Detaching comes first, so the index is clamped to the count after it. Re-adding one of 3
    // children asks for index 3, finds 2 left and lands at 2, still the front.
    node->remove();
    node->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, child_count()), std::move(node));
}

void Container::remove_child(Node& child) {
    // Throws for a node that isn't a child here, before anything has changed.
    const auto place = children_.begin() + index_of(child);
    child.parent_ = nullptr;
    stage().retire(std::move(*place));
    children_.erase(place);
}

void Container::remove_children() {
    while (!children_.empty()) remove_child(*children_.back());
}

int Container::index_of(const Node& child) const {
    const auto place = std::ranges::find(children_, &child, &NodePtr::get);
    if (place == children_.end()) throw std::logic_error("\"" + child.name + "\" is not in \"" + label() + "\"");
    return static_cast<int>(place - children_.begin());
}

void Container::set_index(Node& child, int index) {
    const auto from = children_.begin() + index_of(child);
    const auto to = children_.begin() + std::clamp(index, 0, child_count() - 1);
    // Rotating keeps the order of the others: in A B C D, moving A to index 2 gives B C A D.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
}

void Container::swap_children(Node& first, Node& second) {
    std::swap(children_[index_of(first)], children_[index_of(second)]);
}

Node* Container::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const NodePtr& node : children_) {
        // The first child with a matching name decides the search: if the rest of the path fails
        // inside it, no sibling is tried.
        if (node->name != path.substr(0, dot)) continue;
        if (dot == std::string_view::npos) return node.get();
        const Container* inner = node->as_container();
        return inner != nullptr ? inner->find(path.substr(dot + 1)) : nullptr;
    }
    // Only when no direct child matches are unnamed containers searched, in order and with the
    // whole path, as they use up no part of it.
    for (const NodePtr& node : children_) {
        const Container* inner = node->name.empty() ? node->as_container() : nullptr;
        if (Node* found = inner != nullptr ? inner->find(path) : nullptr) return found;
    }
    return nullptr;
}

Rect Container::local_bounds() const {
    Rect all = Node::local_bounds();
    for (const NodePtr& node : children_) {
        if (!node->present_) continue;
        const Node* window = node->mask();
        // A masked child counts only where it overlaps its mask, whose bounds are first brought
        // into this container's coordinates.
        all = all.united(window != nullptr ? node->bounds().intersected(window->bounds_in(*this)) : node->bounds());
    }
    return all;
}

void Container::advance(std::vector<std::shared_ptr<Clip>>& scripted) {
    for (const NodePtr& node : children_) {
        // Clips inside an absent child are not reached, so they keep their frame until it is
        // present again.
        if (Container* inner = node->present_ ? node->as_container() : nullptr) inner->advance(scripted);
    }
}

void Container::no_such_child(std::string_view path) const {
    throw platform::AssetError("\"" + label() + "\" has no child \"" + std::string(path) + "\" of the right kind");
}

}  // namespace stage
