#pragma once

#include <mutex>
#include <unordered_map>

#include "host/paint/cairo_handles.h"
#include "host/paint/lru_cache.h"
#include "host/paint/svg_source.h"

namespace host {

/// The SVG drawings. Each is rendered once into a list of Cairo operations, which replays quickly at any scale.
/// The shapes handed in must hold a `platform::Drawing`. Any thread may call it, and several at once.
class Drawings {
public:
    explicit Drawings(const platform::Assets& assets) : source_(assets) {}

    platform::Rect bounds(const platform::Shape& shape);
    void paint(cairo_t* cr, const platform::Shape& shape);

private:
    struct Recording;

    static constexpr std::size_t most_recordings = 1500;

    /// Both with `lookups_` held.
    platform::Rect known_bounds(const platform::Shape& shape);
    LruCache<Recording>::Ptr recording(const platform::Shape& shape);

    /// Guards the sources, recordings and bounds; each recording has its own lock while it is replayed.
    std::mutex lookups_;
    SvgSource source_;
    LruCache<Recording> recordings_{most_recordings};
    std::unordered_map<std::uint64_t, platform::Rect> bounds_;
};

}  // namespace host
