#include "host/paint/drawings.h"

#include <librsvg/rsvg.h>

namespace host {

/// A drawing as a list of Cairo operations.
struct Drawings::Recording {
    Surface surface;
    /// The drawing's point that was recorded at (0, 0).
    platform::Point corner;
    /// Some shapes have clips of their own, which Cairo counts as ink.
    bool clipped = false;

    void paint(cairo_t* cr) const {
        // Cairo replays an upright drawing with its scale rounded to 1/256, which moves a part by several pixels,
        // as it lies far from the corner. The least slant makes it reckon exactly.
        constexpr double least_slant = 1e-9;
        transform(cr, {1, least_slant, 0, 1, 0, 0});
        cairo_set_source_surface(cr, surface.get(), corner.x, corner.y);
        cairo_paint(cr);
    }

    platform::Rect ink() const {
        platform::Rect box;
        cairo_recording_surface_ink_extents(surface.get(), &box.left, &box.top, &box.width, &box.height);
        if (!clipped && box.width < SvgSource::part_view_box.width / 2)
            return platform::Matrix::translation(corner.x, corner.y).apply(box);
        // Cairo counts a translucent group as covering the whole view box, and a clip as ink.
        constexpr double missed_by_thumbnail = 32;
        return narrowed(narrowed(SvgSource::part_view_box).grown(missed_by_thumbnail));
    }

    /// Narrows `area` down to where there is ink, by looking at a thumbnail of it.
    platform::Rect narrowed(const platform::Rect& area) const {
        constexpr int side = 128;
        const platform::Matrix to_area{area.width / side, 0, 0, area.height / side, area.left, area.top};
        const platform::Image thumbnail = blank_image({side, side});
        const Context cr(cairo_create(surface_of(thumbnail).get()));
        transform(cr.get(), to_area.inverted());
        paint(cr.get());
        return to_area.apply(painted_area(thumbnail));
    }
};

platform::Rect Drawings::bounds(const platform::Shape& shape) {
    if (const auto known = bounds_.find(shape.id); known != bounds_.end()) return known->second;
    const auto view_box = source_.view_box(std::get<platform::Drawing>(shape.content).path);
    return bounds_[shape.id] = view_box ? *view_box : recording(shape)->ink();
}

void Drawings::paint(cairo_t* cr, const platform::Shape& shape) {
    const Saved saved(cr);
    // Cairo replays into a scratch surface as large as the clip, so keep that tight.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    clip(cr, bounds(shape).grown(1));
    recording(shape)->paint(cr);
}

LruCache<Drawings::Recording>::Ptr Drawings::recording(const platform::Shape& shape) {
    if (auto known = recordings_.find(shape.id)) return known;

    const auto& drawing = std::get<platform::Drawing>(shape.content);
    const SvgSource::Document document = source_.extract(drawing);
    const platform::Rect& box = document.view_box;
    // librsvg cuts translucent groups off at the surface's origin, so the view box is recorded from there on.
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Context cr(cairo_create(surface.get()));

    GError* error = nullptr;
    const GRef<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.text.data()), document.text.size(), &error));
    if (!svg || rsvg_handle_render_document(svg.get(), cr.get(), &viewport, &error) == FALSE) {
        const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
        throw platform::AssetError("the drawing \"" + drawing.path + "\": " + owned->message);
    }
    return recordings_.keep(shape.id, {std::move(surface), {box.left, box.top}, document.clipped_shapes > 0}, 1);
}

}  // namespace host
