#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>
#include <span>

#include "platform/figure.h"

// Owning handles for Cairo's and GLib's objects, and our types in Cairo's terms.
namespace host {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
template <typename T>
using GRef = std::unique_ptr<T, Releaser<g_object_unref>>;

/// Restores a context's state when it goes out of scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

platform::Image blank_image(platform::Size size);
std::span<const std::uint32_t> row_of(const platform::Image& image, int y);
/// A copy of the pixels inside `area`, which lies on whole pixels within the image.
platform::Image part_of(const platform::Image& image, const platform::Rect& area);
/// The rectangle round all pixels that are not clear.
platform::Rect painted_area(const platform::Image& image);
/// A surface on the image's own pixels, which must outlive it.
Surface surface_of(const platform::Image& image);

void set_color(cairo_t* cr, platform::Color color);
void transform(cairo_t* cr, const platform::Matrix& matrix);
void clip(cairo_t* cr, const platform::Rect& rect);
/// Clips to what the rectangles cover together.
void clip(cairo_t* cr, std::span<const platform::Rect> rects);
/// Applies the colour part of a tint to everything painted so far.
void shade(cairo_t* cr, const platform::Tint& tint);

}  // namespace host
