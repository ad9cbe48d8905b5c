#pragma once

#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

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
    /// A fingerprint of the documents that the shape is painted from, as they are handed to librsvg.
    std::uint64_t fingerprint(const platform::Shape& shape);

private:
    struct Recording;

    static constexpr std::size_t most_recordings = 1500;

    /// Both with `lookups_` held.
    platform::Rect known_bounds(const platform::Shape& shape);
    LruCache<Recording>::Ptr recording(const platform::Shape& shape);

    /// Guards the sources, recordings, bounds and fingerprints; each recording has its own lock while it is replayed.
    std::mutex lookups_;
    SvgSource source_;
    LruCache<Recording> recordings_{most_recordings};
    std::unordered_map<std::uint64_t, platform::Rect> bounds_;
    std::unordered_map<std::uint64_t, std::uint64_t> fingerprints_;
    /// The document last cut out for a fingerprint, which its recording, most often wanted next, need not cut again.
    std::optional<std::pair<std::uint64_t, SvgSource::Document>> extracted_;
};

}  // namespace host
