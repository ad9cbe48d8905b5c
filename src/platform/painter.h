#pragma once

#include <optional>

#include "platform/bytes.h"
#include "platform/figure.h"

namespace platform {

/// Measures and paints shapes. A drawing that is missing or malformed throws `AssetError`.
class Painter {
public:
    virtual ~Painter() = default;

    /// The rectangle a shape takes up. For a box or a text, that is its rectangle, without its outline.
    virtual Rect bounds(const Shape& shape) = 0;
    /// Whether a finger at `point` is on the shape. Boxes and texts count even where they show nothing.
    virtual bool covers(const Shape& shape, Point point) = 0;
    /// Whether the text stays inside its area.
    virtual bool fits(const Text& text) = 0;

    /// Paints the part `area` of the stage, at `scale` pixels to the unit.
    virtual Image render(const DrawList& items, const Rect& area, double scale) = 0;
    /// Whether `render` may paint this figure alone on another thread, while this one goes on with any call.
    virtual bool paints_apart(const Figure& /*figure*/) { return false; }
    virtual Bytes encode_png(const Image& image) = 0;
    /// Nothing when the bytes are not a PNG of a sensible size.
    virtual std::optional<Image> decode_png(const Bytes& png) = 0;
};

}  // namespace platform
