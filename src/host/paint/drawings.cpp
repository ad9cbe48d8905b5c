#include "host/paint/drawings.h"

#include <librsvg/rsvg.h>

namespace host {
namespace {

/// Narrows `area` down to where the recording leaves ink, by looking at a thumbnail of it.
platform::Rect narrowed(cairo_surface_t* recording, const platform::Rect& area) {
    constexpr int side = 128;
    if (area.empty()) return area;
    const platform::Matrix to_area{area.width / side, 0, 0, area.height / side, area.left, area.top};
    const platform::Image thumbnail = blank_image({side, side});
    const Context cr(cairo_create(surface_of(thumbnail).get()));
    transform(cr.get(), to_area.inverted());
    cairo_set_source_surface(cr.get(), recording, 0, 0);
    cairo_paint(cr.get());
    return to_area.apply(painted_area(thumbnail));
}

platform::Rect measure(cairo_surface_t* recording) {
    platform::Rect ink;
    cairo_recording_surface_ink_extents(recording, &ink.left, &ink.top, &ink.width, &ink.height);
    if (ink.width < SvgSource::part_view_box.width / 2) return ink;
    // Cairo counts a translucent or clipped group as covering the whole view box.
    constexpr double missed_by_thumbnail = 32;
    return narrowed(recording, narrowed(recording, SvgSource::part_view_box).grown(missed_by_thumbnail));
}

}  // namespace

platform::Rect Drawings::bounds(const platform::Shape& shape) {
    if (const auto known = bounds_.find(shape.id); known != bounds_.end()) return known->second;
    const auto view_box = source_.view_box(std::get<platform::Drawing>(shape.content).path);
    return bounds_[shape.id] = view_box ? *view_box : measure(recording(shape)->get());
}

void Drawings::paint(cairo_t* cr, const platform::Shape& shape) {
    const Saved saved(cr);
    // Cairo replays into a scratch surface as large as the clip, so keep that tight.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    clip(cr, bounds(shape).grown(1));
    cairo_set_source_surface(cr, recording(shape)->get(), 0, 0);
    cairo_paint(cr);
}

LruCache<Surface>::Ptr Drawings::recording(const platform::Shape& shape) {
    if (auto known = recordings_.find(shape.id)) return known;

    const auto& drawing = std::get<platform::Drawing>(shape.content);
    const SvgSource::Document document = source_.extract(drawing);
    const platform::Rect& box = document.view_box;
    const RsvgRectangle viewport{box.left, box.top, box.width, box.height};
    Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Context cr(cairo_create(surface.get()));

    GError* error = nullptr;
    const GRef<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.text.data()), document.text.size(), &error));
    if (!svg || rsvg_handle_render_document(svg.get(), cr.get(), &viewport, &error) == FALSE) {
        const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
        throw platform::AssetError("the drawing \"" + drawing.path + "\": " + owned->message);
    }
    return recordings_.keep(shape.id, std::move(surface), 1);
}

}  // namespace host
