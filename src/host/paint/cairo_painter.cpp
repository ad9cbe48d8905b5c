/*
 * Paints draw lists into images through Cairo, and answers what a shape covers and what its
 * picture depends on. `render` makes an image, a context and a `Brush` for each call; the brush
 * goes from item to layer to shape, nesting matrix, clip and tint, and picks the painting by the
 * shape's content. Drawings and texts are handed on to `Drawings` and `Typesetter`, the only state
 * that calls share, while boxes and rasters are painted here.
 */
#include "host/paint/cairo_painter.h"

#include <librsvg/rsvg.h>
#include <pango/pango.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <span>

#include "host/paint/drawings.h"
#include "host/paint/typesetter.h"
#include "platform/hash.h"

namespace host {
namespace {

using platform::Rect;

/// The longest side of a PNG that is worth decoding.
constexpr std::uint32_t largest_png_side = 4096;

void trace_box(cairo_t* cr, const platform::Box& box) {
    constexpr double quarter = std::numbers::pi / 2;
    const Rect& r = box.rect;
    // Half the shorter side is the limit, or the arcs would overlap: a box of 100 by 20 with a
    // radius of 30 gets 10.
    const double radius = std::min({box.radius, r.width / 2, r.height / 2});
    if (radius <= 0) {
        cairo_rectangle(cr, r.left, r.top, r.width, r.height);
        return;
    }
    // Cairo would otherwise draw a line from any current point to the first arc. The arcs run
    // clockwise from the top right corner, and Cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - radius, r.top + radius, radius, -quarter, 0);
    cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, quarter);
    cairo_arc(cr, r.left + radius, r.bottom() - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, r.left + radius, r.top + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

/// Reads the header's claim, so that a damaged file cannot ask for a huge allocation.
bool has_sensible_size(const platform::Bytes& png) {
    constexpr std::size_t width_at = 16;
    constexpr std::size_t height_at = 20;
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : std::span(png).subspan(at, 4)) value = (value << 8U) | byte;
        return value;
    };
    // The length is tested first, as `side` reads up to byte 23 and must stay inside the file.
    // Sides are big-endian: the bytes 0, 0, 16, 0 make 4096, which still passes.
    return png.size() >= height_at + 4 && side(width_at) <= largest_png_side && side(height_at) <= largest_png_side;
}

}  // namespace

/// Paints shapes into one context.
class CairoPainter::Brush {
public:
    Brush(CairoPainter& painter, cairo_t* cr) : painter_(painter), cr_(cr) {}

    void paint(const platform::DrawItem& item) {
        placed(item, item.figure->bounds, [&] {
            for (const platform::Layer& layer : item.figure->layers) {
                placed(layer, painter_.bounds(*layer.shape), [&] { paint(*layer.shape); });
            }
        });
    }

    void paint(const platform::Shape& shape) {
        std::visit([&](const auto& content) { paint(shape, content); }, shape.content);
    }

private:
    /// Runs `work` under the matrix, tint and clip of an item or a layer.
    void placed(const auto& place, const Rect& bounds, const auto& work) {
        // A matrix that can't be inverted would put the context into an error state, and Cairo
        // would then paint nothing more with it.
        if (!place.matrix.invertible()) return;
        const Saved saved(cr_);
        // The clip is in the coordinates outside the matrix, so it must come before the transform;
        // `bounds` is in those inside it.
        if (place.clip) clip(cr_, *place.clip);
        transform(cr_, place.matrix);
        if (!reaches(bounds)) return;
        if (place.tint == platform::Tint{}) return work();

        // The group gets a surface as large as the clip, so it is kept tight, with room for
        // outlines. Without antialiasing this extra clip adds no soft edge of its own.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        clip(cr_, bounds.grown(platform::widest_outline));
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
        cairo_push_group(cr_);
        work();
        // The colour is shaded within the group, where only this item's or layer's own pixels are
        // touched and not what lies beneath. The alpha comes last and fades the group as a whole,
        // so that overlapping parts don't show through each other.
        shade(cr_, place.tint);
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, place.tint.alpha);
    }

    bool reaches(const Rect& bounds) const {
        platform::Point from;
        platform::Point to;
        // The extents come back in the user space of the matrix just set, the same as that of
        // `bounds`, so the two can be compared directly.
        cairo_clip_extents(cr_, &from.x, &from.y, &to.x, &to.y);
        return !bounds.grown(platform::widest_outline)
                    .intersected({from.x, from.y, to.x - from.x, to.y - from.y})
                    .empty();
    }

    void paint(const platform::Shape& shape, const platform::Drawing& /*drawing*/) {
        painter_.drawings_->paint(cr_, shape);
    }
    void paint(const platform::Shape& /*shape*/, const platform::Text& text) { painter_.typesetter_->paint(cr_, text); }

    void paint(const platform::Shape& /*shape*/, const platform::Box& box) {
        const Saved saved(cr_);
        trace_box(cr_, box);
        set_color(cr_, box.fill);
        // The path is kept for the line, which is painted over the fill's edge, half of its width
        // inside the box.
        cairo_fill_preserve(cr_);
        set_color(cr_, box.line);
        cairo_set_line_width(cr_, box.line_width);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        // An empty dash list gives a solid line.
        cairo_set_dash(cr_, box.dash.data(), static_cast<int>(box.dash.size()), 0);
        cairo_stroke(cr_);
    }

    void paint(const platform::Shape& /*shape*/, const platform::Raster& raster) {
        const Saved saved(cr_);
        const Rect& r = raster.rect;
        const platform::Size size = raster.image->size;
        // The padding set below has no end, so this clip is what stops the picture at its
        // rectangle.
        clip(cr_, r);
        transform(cr_, {r.width / size.width, 0, 0, r.height / size.height, r.left, r.top});
        cairo_set_source_surface(cr_, surface_of(*raster.image).get(), 0, 0);
        // Edge pixels are repeated outwards; otherwise a scaled picture would blend with clear
        // pixels along its border and look faded there.
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_paint(cr_);
    }

    CairoPainter& painter_;
    cairo_t* cr_;
};

CairoPainter::CairoPainter(const platform::Assets& assets)
    : drawings_(std::make_unique<Drawings>(assets)), typesetter_(std::make_unique<Typesetter>()) {}

// Defined here, where `Drawings` and `Typesetter` are complete types, which their owning pointers
// need to delete them.
CairoPainter::~CairoPainter() = default;

Rect CairoPainter::bounds(const platform::Shape& shape) {
    if (const auto* box = std::get_if<platform::Box>(&shape.content)) return box->rect;
    if (const auto* text = std::get_if<platform::Text>(&shape.content)) return text->area;
    if (const auto* raster = std::get_if<platform::Raster>(&shape.content)) return raster->rect;
    return drawings_->bounds(shape);
}

void CairoPainter::foresee(const platform::Shape& shape) {
    if (std::holds_alternative<platform::Drawing>(shape.content)) drawings_->foresee(shape);
}

bool CairoPainter::covers(const platform::Shape& shape, platform::Point point) {
    if (!bounds(shape).contains(point)) return false;
    // Boxes, texts and rasters count with their whole rectangle, even a box's rounded corners.
    // Only a drawing is tested by its ink.
    if (!std::holds_alternative<platform::Drawing>(shape.content)) return true;
    const platform::Image pixel = blank_image({1, 1});
    const Context cr(cairo_create(surface_of(pixel).get()));
    // Moves the pixel that holds the point on to the image's only one: for (12.7, 3.2) the shift
    // is by -12 and -3.
    cairo_translate(cr.get(), -std::floor(point.x), -std::floor(point.y));
    drawings_->paint(cr.get(), shape);
    return pixel.pixels.front() != 0;
}

bool CairoPainter::fits(const platform::Text& text) {
    return typesetter_->fits(text);
}

platform::Image CairoPainter::render(const platform::DrawList& items, const Rect& area, double scale) {
    platform::Image image = blank_image(
        {static_cast<int>(std::lround(area.width * scale)), static_cast<int>(std::lround(area.height * scale))});
    const Context cr(cairo_create(surface_of(image).get()));
    // Cairo applies the later call to a point first, so this gives (x - left) * scale: with the
    // area's left at 100 and a scale of 2, x = 110 lands at 20.
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -area.left, -area.top);
    Brush brush(*this, cr.get());
    for (const platform::DrawItem& item : items) brush.paint(item);
    return image;
}

platform::Bytes CairoPainter::encode_png(const platform::Image& image) {
    const auto append = [](void* closure, const unsigned char* data, unsigned length) {
        auto& bytes = *static_cast<platform::Bytes*>(closure);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    platform::Bytes png;
    cairo_surface_write_to_png_stream(surface_of(image).get(), append, &png);
    return png;
}

std::optional<platform::Image> CairoPainter::decode_png(const platform::Bytes& png) {
    if (!has_sensible_size(png)) return std::nullopt;
    const auto take = [](void* closure, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::span<const std::uint8_t>*>(closure);
        // Cairo asks for the file piece by piece. A file that ends too early fails here, and the
        // status below turns that into no image.
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rest.data(), length);
        rest = rest.subspan(length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::span<const std::uint8_t> rest(png);
    const Surface decoded(cairo_image_surface_create_from_png_stream(take, &rest));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;

    // The decoded surface may have another pixel format or padded rows, so it is painted over into
    // an image of the platform's own layout.
    platform::Image image =
        blank_image({cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get())});
    const Context cr(cairo_create(surface_of(image).get()));
    cairo_set_source_surface(cr.get(), decoded.get(), 0, 0);
    cairo_paint(cr.get());
    return image;
}

std::uint64_t CairoPainter::fingerprint(const platform::Figure& figure) {
    // Boxes, texts and rasters are told apart by their ids, which are made from all they hold.
    platform::Hash hash;
    for (const platform::Layer& layer : figure.layers) {
        if (std::holds_alternative<platform::Drawing>(layer.shape->content)) {
            hash.add(drawings_->fingerprint(*layer.shape));
        }
    }
    return hash.value();
}

std::string CairoPainter::libraries() {
    // These are the versions of the libraries loaded at run time, so replacing one changes the
    // text even without a new build.
    return std::string("cairo ") + cairo_version_string() + ", pixman " + pixman_version_string() + ", librsvg " +
           std::to_string(rsvg_major_version) + '.' + std::to_string(rsvg_minor_version) + '.' +
           std::to_string(rsvg_micro_version) + ", pango " + pango_version_string() + ", " + typesetter_->fonts();
}

}  // namespace host
