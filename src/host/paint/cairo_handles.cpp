/*
 * Turns the platform's images, colours, matrices and tints into Cairo's terms, and cuts and
 * measures images. An image is rows of 32-bit pixels without padding, which lets `surface_of` lend
 * them to Cairo as they are: painting on such a surface writes straight into the image.
 */
#include "host/paint/cairo_handles.h"

namespace host {

platform::Image blank_image(platform::Size size) {
    return {size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
}

std::span<const std::uint32_t> row_of(const platform::Image& image, int y) {
    return std::span(image.pixels).subspan(static_cast<std::size_t>(y) * image.size.width, image.size.width);
}

platform::Image part_of(const platform::Image& image, const platform::Rect& area) {
    platform::Image part{{static_cast<int>(area.width), static_cast<int>(area.height)}, {}};
    part.pixels.reserve(static_cast<std::size_t>(part.size.width) * part.size.height);
    for (int y = static_cast<int>(area.top); y < area.bottom(); ++y) {
        const auto pixels = row_of(image, y).subspan(static_cast<std::size_t>(area.left), part.size.width);
        part.pixels.insert(part.pixels.end(), pixels.begin(), pixels.end());
    }
    return part;
}

platform::Rect painted_area(const platform::Image& image) {
    const auto painted = [](std::uint32_t pixel) { return pixel != 0; };
    platform::Rect used;
    for (int y = 0; y < image.size.height; ++y) {
        const auto pixels = row_of(image, y);
        const auto first = std::ranges::find_if(pixels, painted);
        // The search from the right stops at `first`. Ink in columns 3 to 5 gives 3 and 6, so a
        // width of 3; in a clear row both are the row's end, and the width is 0.
        const auto last = std::find_if(pixels.rbegin(), std::make_reverse_iterator(first), painted).base();
        used = used.united({static_cast<double>(first - pixels.begin()), static_cast<double>(y),
                            static_cast<double>(last - first), 1});
    }
    return used;
}

Surface surface_of(const platform::Image& image) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return Surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, image.size.width, image.size.height,
                                                       image.size.width * 4));
}

void set_color(cairo_t* cr, platform::Color color) {
    // Red is the highest byte and alpha the lowest: 0xFF000080 is red at 128/255.
    const auto channel = [color](unsigned shift) { return ((color >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgba(cr, channel(24), channel(16), channel(8), channel(0));
}

void transform(cairo_t* cr, const platform::Matrix& matrix) {
    const cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cr, &m);
}

void clip(cairo_t* cr, const platform::Rect& rect) {
    clip(cr, std::span(&rect, 1));
}

void clip(cairo_t* cr, std::span<const platform::Rect> rects) {
    // All rectangles go into one path before the clip, since clipping to one after another would
    // leave only their overlap. With no rectangles the path is empty, and nothing can be painted.
    for (const platform::Rect& rect : rects) cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
    cairo_clip(cr);
}

void shade(cairo_t* cr, const platform::Tint& tint) {
    const double cover = 1 - tint.multiplier;
    if (cover <= 0) return;
    const Saved saved(cr);
    // Painting atop keeps the alpha and gives channel * multiplier + offset where the picture is
    // opaque. A multiplier of 0.75 and an offset of 0.1 make a cover of 0.25 and a grey of 0.4, so
    // 0.8 becomes 0.6 + 0.1 = 0.7.
    const double grey = tint.offset / cover;
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, grey, grey, grey, cover);
    cairo_paint(cr);
}

}  // namespace host
