#include "host/paint/drawings.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "host/paint/byte_hash.h"
#include "host/paint/translucent_shapes.h"

namespace host {

namespace {

/// One SVG document as a list of Cairo operations, from the view box's corner on.
Surface record(const std::string& document, const platform::Rect& box, const std::string& path) {
    // librsvg cuts translucent groups off at the surface's origin, so the view box is recorded from there on.
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Context cr(cairo_create(surface.get()));

    GError* error = nullptr;
    const GRef<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!svg || rsvg_handle_render_document(svg.get(), cr.get(), &viewport, &error) == FALSE) {
        const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
        throw platform::AssetError("the drawing \"" + path + "\": " + owned->message);
    }
    return surface;
}

/// The fewest pixels that a unit of the context's user space covers, in any direction.
double least_scale(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double column_x = std::hypot(m.xx, m.yx);
    const double column_y = std::hypot(m.xy, m.yy);
    // The smaller singular value: |det| over the larger one.
    return std::abs(m.xx * m.yy - m.xy * m.yx) / std::max({column_x, column_y, 1e-12});
}

}  // namespace

/// A drawing as lists of Cairo operations.
struct Drawings::Recording {
    /// As drawn.
    Surface surface;
    /// With its translucent shapes clipped, where that changes no pixel; null when there are none.
    Surface clipped;
    /// The drawing's point that was recorded at (0, 0).
    platform::Point corner;
    /// Cairo changes a recording's own indexes while it replays one, so one thread replays it at a time.
    std::unique_ptr<std::mutex> replaying = std::make_unique<std::mutex>();

    void paint(cairo_t* cr) const {
        const std::lock_guard lock(*replaying);
        const bool clips_hold = clipped && least_scale(cr) >= smallest_clipped_scale;
        // Cairo replays an upright drawing with its scale rounded to 1/256, which moves a part by several pixels,
        // as it lies far from the corner. The least slant makes it reckon exactly.
        constexpr double least_slant = 1e-9;
        transform(cr, {1, least_slant, 0, 1, 0, 0});
        cairo_set_source_surface(cr, (clips_hold ? clipped : surface).get(), corner.x, corner.y);
        cairo_paint(cr);
    }

    platform::Rect ink() const {
        platform::Rect box;
        {
            // Measuring replays it too.
            const std::lock_guard lock(*replaying);
            cairo_recording_surface_ink_extents(surface.get(), &box.left, &box.top, &box.width, &box.height);
        }
        if (box.width < SvgSource::part_view_box.width / 2)
            return platform::Matrix::translation(corner.x, corner.y).apply(box);
        // Cairo counts a translucent or clipped group as covering the whole view box.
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

Drawings::Drawings(const platform::Assets& assets, unsigned threads)
    : source_(assets), readers_(threads > 0 ? std::make_unique<PaintWorkers>(threads) : nullptr) {}

Drawings::~Drawings() {
    {
        const std::lock_guard lock(lookups_);
        stopping_ = true;
    }
    readers_.reset();
}

platform::Rect Drawings::bounds(const platform::Shape& shape) {
    std::unique_lock lock(lookups_);
    return known_bounds(shape, lock);
}

void Drawings::foresee(const platform::Shape& shape) {
    if (!readers_) return;
    {
        const std::lock_guard lock(lookups_);
        if (bounds_.contains(shape.id)) return;
    }
    // The shape is copied, as the one foreseen may be gone by the time a thread reaches it.
    readers_->start([this, shape] {
        std::unique_lock lock(lookups_);
        if (stopping_) return;
        try {
            known_bounds(shape, lock);
        } catch (const platform::AssetError&) {
            // It is read again, and the fault told, when it is asked for.
        }
    });
}

void Drawings::paint(cairo_t* cr, const platform::Shape& shape) {
    platform::Rect box;
    LruCache<Recording>::Ptr made;
    {
        std::unique_lock lock(lookups_);
        box = known_bounds(shape, lock);
        made = recording(shape, lock);
    }
    const Saved saved(cr);
    // Cairo replays into a scratch surface as large as the clip, so keep that tight.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    clip(cr, box.grown(1));
    made->paint(cr);
}

platform::Rect Drawings::known_bounds(const platform::Shape& shape, std::unique_lock<std::mutex>& lock) {
    if (const auto known = bounds_.find(shape.id); known != bounds_.end()) return known->second;
    if (const auto view_box = source_.view_box(std::get<platform::Drawing>(shape.content).path)) {
        return bounds_[shape.id] = *view_box;
    }
    const LruCache<Recording>::Ptr made = recording(shape, lock);
    lock.unlock();
    const platform::Rect ink = made->ink();
    lock.lock();
    return bounds_.emplace(shape.id, ink).first->second;
}

std::uint64_t Drawings::fingerprint(const platform::Shape& shape) {
    const std::lock_guard lock(lookups_);
    if (const auto known = fingerprints_.find(shape.id); known != fingerprints_.end()) return known->second;
    const SvgSource::Document& document =
        extracted_.emplace(shape.id, source_.extract(std::get<platform::Drawing>(shape.content))).second;
    return fingerprints_[shape.id] = hash_bytes(document.clipped_text, hash_bytes(document.text));
}

LruCache<Drawings::Recording>::Ptr Drawings::recording(const platform::Shape& shape,
                                                       std::unique_lock<std::mutex>& lock) {
    if (auto known = recordings_.find(shape.id)) return known;
    if (const auto pending = being_recorded_.find(shape.id); pending != being_recorded_.end()) {
        const std::shared_future<LruCache<Recording>::Ptr> made = pending->second;
        lock.unlock();
        made.wait();
        lock.lock();
        return made.get();
    }

    const auto& drawing = std::get<platform::Drawing>(shape.content);
    const SvgSource::Document document =
        extracted_ && extracted_->first == shape.id ? std::move(extracted_->second) : source_.extract(drawing);
    extracted_.reset();
    std::promise<LruCache<Recording>::Ptr> promise;
    being_recorded_.emplace(shape.id, promise.get_future().share());
    lock.unlock();
    try {
        const platform::Rect& box = document.view_box;
        Recording made{record(document.text, box, drawing.path), nullptr, {box.left, box.top}};
        if (!document.clipped_text.empty()) made.clipped = record(document.clipped_text, box, drawing.path);
        lock.lock();
        being_recorded_.erase(shape.id);
        LruCache<Recording>::Ptr kept = recordings_.keep(shape.id, std::move(made), 1);
        promise.set_value(kept);
        return kept;
    } catch (...) {
        if (!lock.owns_lock()) lock.lock();
        being_recorded_.erase(shape.id);
        promise.set_exception(std::current_exception());
        throw;
    }
}

}  // namespace host
