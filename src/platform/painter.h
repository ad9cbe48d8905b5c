#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/figure.h"

namespace platform {

/// Measures and paints shapes. A drawing that is missing or malformed throws `AssetError`.
class Painter {
public:
    virtual ~Painter() = default;

    /// The rectangle a shape takes up. For a box or a text, that is its rectangle, without its outline.
    virtual Rect bounds(const Shape& shape) = 0;
    /// The shape's bounds will soon be asked for: a painter may work them out meanwhile, on another thread.
    virtual void foresee(const Shape& /*shape*/) {}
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

    /// A fingerprint of the bytes that the figure is painted from, such as its drawings' documents with their style
    /// sheets, which its id, made from their names, doesn't tell apart.
    virtual std::uint64_t fingerprint(const Figure& figure) = 0;
    /// The libraries that paint, each with its version as it reports itself.
    virtual std::string libraries() = 0;
};

}  // namespace platform
