/*
 * Implements what display objects have in common: their place in the tree, coordinates, masks,
 * drawing and hit testing. draw passes matrix, tint and clip down from parent to child and adds
 * items from back to front; pick goes through the same tree from front to back.
 */
#include "stage/node.h"

#include <algorithm>

#include "platform/painter.h"
#include "stage/stage.h"

namespace stage {
namespace {

bool figure_covers(platform::Painter& painter, const platform::Figure& figure, Point point) {
    return figure.bounds.contains(point) && std::ranges::any_of(figure.layers, [&](const platform::Layer& layer) {
               // The clip is tested in the figure's coordinates, the shape in the layer's own.
               return layer.matrix.invertible() && (!layer.clip || layer.clip->contains(point)) &&
                      painter.covers(*layer.shape, layer.matrix.inverted().apply(point));
           });
}

}  // namespace

Node::~Node() {
    // Derived parts are already gone by now, so handlers can rely only on what belongs to Node.
    destroyed.emit();
}

bool Node::is_inside(const Node& ancestor) const {
    // Starts at the parent, so a node isn't inside itself and the root doesn't count as on
    // display.
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

bool Node::on_display() const {
    return is_inside(stage_.root());
}

void Node::remove() {
    if (parent_ != nullptr) parent_->remove_child(*this);
}

void Node::raise() {
    if (parent_ != nullptr) parent_->set_index(*this, parent_->child_count() - 1);
}

void Node::set_mask(Node* mask) {
    // The old mask is released first, so setting the same mask again still leaves it marked.
    if (Node* old = this->mask()) old->masking_ = false;
    mask_.reset();
    if (mask == nullptr) return;
    // Held weakly: once the mask is destroyed, mask() gives null and the cut ends.
    mask_ = mask->weak_from_this();
    mask->masking_ = true;
}

Matrix Node::stage_matrix() const {
    return parent_ != nullptr ? parent_->stage_matrix() * matrix() : matrix();
}

Rect Node::local_bounds() const {
    const platform::FigurePtr own = figure();
    return own ? own->bounds : Rect{};
}

Rect Node::bounds_in(const Node& space) const {
    if (&space == parent_) return bounds();
    return (space.stage_matrix().inverted() * stage_matrix()).apply(local_bounds());
}

bool Node::covers(Point on_stage) {
    // Starting at this node leaves siblings in front of it out of account.
    return pick(on_stage, parent_ != nullptr ? parent_->stage_matrix() : Matrix{}) != nullptr;
}

void Node::draw(platform::DrawList& list, const platform::DrawItem& place, std::vector<ComingPose>* coming) {
    if (!shown() || alpha <= 0) return;
    platform::DrawItem own{nullptr, place.matrix * matrix(), place.tint * tint(), place.clip};
    if (const Node* window = mask()) {
        own.clip = own.clip ? own.clip->intersected(window->stage_bounds()) : window->stage_bounds();
    }
    // The node's own figure goes in before its children, which therefore appear on top of it.
    if (platform::FigurePtr shape = figure()) list.push_back({std::move(shape), own.matrix, own.tint, own.clip});
    if (coming != nullptr) foresee(*coming, own);
    if (const Container* container = as_container()) {
        for (const NodePtr& child : container->children()) child->draw(list, own, coming);
    }
}

Node* Node::pick(Point on_stage, const Matrix& outer) {
    // Alpha isn't considered, so a fully transparent object still takes touches.
    if (!shown() || !touchable) return nullptr;
    if (const Node* window = mask(); window != nullptr && !window->stage_bounds().contains(on_stage)) return nullptr;
    const Matrix own = outer * matrix();
    // An object scaled to nothing has no inverse and can't be hit.
    if (!own.invertible()) return nullptr;
    if (const Container* container = as_container()) {
        const auto& children = container->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Node* found = (*child)->pick(on_stage, own)) return found;
        }
    }
    const platform::FigurePtr shape = figure();
    return shape && figure_covers(stage_.painter(), *shape, own.inverted().apply(on_stage)) ? this : nullptr;
}

}  // namespace stage
