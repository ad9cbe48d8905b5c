/*
 * Flattens a symbol's tree at a given frame into a list of layers, and caches the resulting figure
 * for each pose. Matrices and tints multiply on the way down, and each nested symbol's frame is
 * worked out from its parent's frame alone, without a running clip.
 */
#include "stage/symbol.h"

#include <algorithm>
#include <cmath>

#include "platform/painter.h"

namespace stage {
namespace {

using platform::Layer;

void flatten(platform::Painter& painter, const Symbol& symbol, int frame, const Layer& place, std::vector<Layer>& out);

void flatten(platform::Painter& painter, const Element& element, int frame, Layer place, std::vector<Layer>& out) {
    const Placement placement = element.motion.at(frame);
    place.shape = element.shape;
    place.matrix = place.matrix * placement.matrix();
    place.tint = place.tint * placement.tint();
    // Nothing below an element that is fully transparent or squashed to no area can show, so the
    // whole branch is dropped.
    if (place.tint.alpha <= 0 || !place.matrix.invertible()) return;
    if (element.shape) out.push_back(place);
    if (element.symbol) flatten(painter, *element.symbol, element.nested_frame(frame), place, out);
}

void flatten(platform::Painter& painter, const Symbol& symbol, int frame, const Layer& place, std::vector<Layer>& out) {
    // With a step of 3, frames 1 to 3 all use the pose of frame 1, and frame 4 starts the next.
    frame = symbol.posed_frame(frame);
    for (std::size_t index = 0; index < symbol.elements.size(); ++index) {
        const Element& element = symbol.elements[index];
        // An element that serves as a sibling's mask only cuts and is not drawn itself.
        const bool masks = std::ranges::any_of(symbol.elements, [&](const Element& e) { return e.mask == index; });
        if (masks || !element.visible || !element.present(frame)) continue;
        Layer inner = place;
        if (element.mask) {
            std::vector<Layer> window;
            // The mask is flattened in the same space as the element it cuts, and its figure's
            // bounds become the clip.
            flatten(painter, symbol.elements[*element.mask], frame, place, window);
            inner.clip = platform::make_figure(painter, std::move(window))->bounds;
        }
        flatten(painter, element, frame, inner, out);
    }
}

}  // namespace

bool Element::present(int parent_frame) const {
    return spans.empty() ||
           std::ranges::any_of(spans, [&](Span s) { return s.first <= parent_frame && parent_frame <= s.last; });
}

// Needs a nested symbol. A held frame comes first, then a shared timeline, then elapsed time.
int Element::nested_frame(int parent_frame) const {
    const int held = static_cast<int>(std::lround(held_frame.at(parent_frame)));
    if (held > 0) return std::min(held, symbol->frames);
    if (shares_timeline) return parent_frame;
    int elapsed = parent_frame - 1;
    for (const Span span : spans) {
        // Time counts from the last listed span that has begun. With a span from 10 and 5 nested
        // frames, parent frame 14 gives 5 and frame 15 wraps to 1.
        if (sync && span.first <= parent_frame) elapsed = parent_frame - span.first;
    }
    // Without sync, the nested symbol plays up to its first stop and stays there.
    if (!sync && !symbol->stops.empty()) return std::min(elapsed + 1, symbol->stops.front());
    return elapsed % symbol->frames + 1;
}

const platform::FigurePtr& Symbol::pose(platform::Painter& painter, int frame) const {
    poses_.resize(frames);
    // Frames of one step share a slot. The frame must lie between 1 and the symbol's frame count.
    platform::FigurePtr& slot = poses_[posed_frame(frame) - 1];
    if (slot) return slot;

    std::vector<Layer> layers;
    flatten(painter, *this, frame, {}, layers);
    const platform::FigurePtr made = platform::make_figure(painter, std::move(layers), frames == 1);
    // Poses that come out with the same id share one figure object.
    const auto twin = std::ranges::find_if(poses_, [&](const auto& other) { return other && other->id == made->id; });
    slot = twin != poses_.end() ? *twin : made;
    return slot;
}

}  // namespace stage
