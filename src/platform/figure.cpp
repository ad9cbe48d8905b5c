/*
 * Builds immutable shapes and figures and gives each a hash of its content, so equal content gets
 * an equal id. A shape hashes its own data; a figure hashes its layers' shape ids with their
 * placement, and gathers the bounds on the way.
 */
#include "platform/figure.h"

#include "platform/hash.h"
#include "platform/painter.h"

namespace platform {
namespace {

struct Identify {
    Hash& hash;

    void operator()(const Drawing& drawing) const { hash.add(drawing.path, drawing.css); }
    void operator()(const Box& box) const {
        hash.add(box.rect, box.radius, box.fill, box.line, box.line_width);
        for (const double length : box.dash) hash.add(length);
    }
    void operator()(const Text& text) const {
        hash.add(text.area, text.align, text.valign, text.leading, text.wrap, text.outline, text.outline_width);
        for (const TextRun& run : text.runs) hash.add(run.text, run.size, run.color, run.bold);
    }
    void operator()(const Raster& raster) const {
        // The height needs no hashing: it follows from the width and the pixels.
        hash.add(raster.rect, raster.image->size.width);
        for (const std::uint32_t pixel : raster.image->pixels) hash.add(pixel);
    }
};

}  // namespace

std::shared_ptr<const Shape> make_shape(Shape::Content content) {
    Hash hash;
    // The kind goes in first, so that different kinds with the same numbers don't feed the hash
    // alike.
    hash.add(content.index());
    std::visit(Identify{hash}, content);
    return std::make_shared<const Shape>(Shape{std::move(content), hash.value()});
}

FigurePtr make_figure(Painter& painter, std::vector<Layer> layers, bool still) {
    Hash hash;
    Rect bounds;
    for (const Layer& layer : layers) {
        hash.add(layer.shape->id, layer.matrix, layer.tint, layer.clip.value_or(Rect{}));
        const Rect placed = layer.matrix.apply(painter.bounds(*layer.shape));
        // The clip is applied after the matrix, so it is in the figure's coordinates, not the
        // shape's.
        bounds = bounds.united(layer.clip ? placed.intersected(*layer.clip) : placed);
    }
    return std::make_shared<const Figure>(Figure{std::move(layers), bounds, hash.value(), still});
}

FigurePtr make_figure(Painter& painter, Shape::Content content) {
    return make_figure(painter, {Layer{.shape = make_shape(std::move(content))}});
}

}  // namespace platform
