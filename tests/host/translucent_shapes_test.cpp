/*
 * Checks that putting clips on the translucent shapes of an SVG drawing leaves its picture as it
 * was. `clipped` parses the drawing, lets the code under test add its clips and returns the new
 * text with the number of shapes it dealt with. `pixels` has librsvg paint a text into bytes. The
 * first test compares the bytes of the drawing before and after, and the second looks at the count
 * alone.
 */
#include "host/paint/translucent_shapes.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace {

// Holds the drawing's 120 units at the largest scale used, 2.
constexpr int side = 240;

/// The drawing's pixels at this scale and offset, as librsvg paints them.
std::vector<unsigned char> pixels(const std::string& svg, double scale, double offset) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    EXPECT_NE(handle, nullptr);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    // Moved before it is scaled, so the offset is in pixels: 0.4 puts edges between pixels at any
    // scale.
    cairo_translate(cr, offset, offset);
    cairo_scale(cr, scale, scale);
    const RsvgRectangle viewport{0, 0, 120, 120};
    EXPECT_TRUE(rsvg_handle_render_document(handle, cr, &viewport, &error));
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Copied while the surface still exists, as `data` points into it.
    std::vector<unsigned char> bytes(data, data + cairo_image_surface_get_stride(surface) * side);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return bytes;
}

std::string clipped(const std::string& svg, int& count) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    pugi::xml_node root = document.document_element();
    // The new `defs` node goes in as the first child, ahead of the shapes.
    count = host::clip_translucent_shapes(root, root.prepend_child("defs"));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

TEST(TranslucentShapes, GetClipsThatChangeNoPixel) {
    // Curves, arcs, smooth and relative commands, numbers run together, a wide mitred stroke, a stroke widened by
    // a rule, and shapes moved by their own and their group's transforms.
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120">
        <style>.wide { stroke-width: 9 }</style>
        <ellipse cx="30" cy="20" rx="24" ry="6" fill="#3F6B38" opacity=".16"/>
        <path d="M10 40q4 9 12 5t12-5 12 5M50 40c10-20 30 20 40 0s10 10 20 0" fill="none" stroke="#E6F7B8"
              stroke-width="3" opacity=".55"/>
        <path d="M20 60a10 14 0 0 1 30 0A4 4 0 1 0 80 62h10v12H20z" fill="#5E9E55" opacity=".4"/>
        <path d="M60 80L110 84L60 88" fill="none" stroke="#222" stroke-width="8" stroke-linejoin="miter"
              opacity=".7"/>
        <circle class="wide" cx="20" cy="100" r="8" fill="none" stroke="#C33" stroke-width="1" opacity=".5"/>
        <g transform="translate(60 90) rotate(30)">
          <rect x="-10" y="-6" width="30" height="12" transform="scale(1.5 .8)" fill="#26A" opacity=".6"/>
        </g>
        <g opacity=".5"><rect x="90" y="100" width="20" height="10"/></g>
        <path d="M0 0 Lnot a path" opacity=".5"/>
        <path d="M0 0L9 9Z 4 4" opacity=".5"/>
        <rect x="100" y="10" width="10" height="10" style="fill: red" opacity=".5"/>
    </svg>)svg";
    int count = 0;
    const std::string bounded = clipped(svg, count);
    // Six of the ten shapes. Without this count the comparison below would also pass if nothing
    // were clipped.
    EXPECT_EQ(count, 6);
    // Starts at the smallest scale for which clips are meant. 1.37 fits no pixel grid, so soft
    // edges fall in ever different places.
    for (const double scale : {host::smallest_clipped_scale, 0.5, 1.0, 2.0, 1.37}) {
        for (const double offset : {0.0, 0.4}) {
            EXPECT_EQ(pixels(bounded, scale, offset), pixels(svg, scale, offset)) << scale << " " << offset;
        }
    }
}

TEST(TranslucentShapes, AreLeftAloneWhereAStrokeCouldReachFurther) {
    // A limit of 20 lets a mitred corner reach up to 20 half widths, 80 units here, where SVG's
    // default of 4 stops at 16. The circle's width is a share of the viewport and not a plain
    // number.
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120">
        <path d="M10 10L100 14L10 18" stroke="#222" stroke-width="8" stroke-miterlimit="20" opacity=".7"/>
        <circle cx="60" cy="60" r="20" stroke-width="5%" opacity=".5"/>
    </svg>)svg";
    int count = 0;
    clipped(svg, count);
    EXPECT_EQ(count, 0);
}

}  // namespace
