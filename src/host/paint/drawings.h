#pragma once

#include <future>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/paint/cairo_handles.h"
#include "host/paint/lru_cache.h"
#include "host/paint/paint_workers.h"
#include "host/paint/svg_source.h"

namespace host {

/// The SVG drawings. Each is rendered once into a list of Cairo operations, which replays quickly at any scale.
/// The shapes handed in must hold a `platform::Drawing`. Any thread may call it, and several at once.
class Drawings {
public:
    /// With `threads`, the bounds of drawings foreseen are worked out on threads of their own.
    explicit Drawings(const platform::Assets& assets, unsigned threads = PaintWorkers::spare_cores());
    /// Lets the threads finish what they have begun, and drops the rest.
    ~Drawings();
    Drawings(const Drawings&) = delete;
    Drawings& operator=(const Drawings&) = delete;

    platform::Rect bounds(const platform::Shape& shape);
    /// The shape's bounds will soon be asked for. Reading a drawing is dear, and a scene just made asks for dozens in
    /// one frame, so they are read on other threads meanwhile. One asked for before a thread reaches it is read by
    /// the thread that asks, at once.
    void foresee(const platform::Shape& shape);
    void paint(cairo_t* cr, const platform::Shape& shape);
    /// A fingerprint of the documents that the shape is painted from, as they are handed to librsvg.
    std::uint64_t fingerprint(const platform::Shape& shape);

private:
    struct Recording;

    static constexpr std::size_t most_recordings = 1500;

    /// Both with `lock` held on `lookups_`. A drawing is read with it let go, so that threads read several at once.
    platform::Rect known_bounds(const platform::Shape& shape, std::unique_lock<std::mutex>& lock);
    LruCache<Recording>::Ptr recording(const platform::Shape& shape, std::unique_lock<std::mutex>& lock);

    /// Guards the sources, recordings, bounds and fingerprints; each recording has its own lock while it is replayed.
    std::mutex lookups_;
    SvgSource source_;
    LruCache<Recording> recordings_{most_recordings};
    /// The recordings that a thread is making, for another that wants one of them to wait.
    std::unordered_map<std::uint64_t, std::shared_future<LruCache<Recording>::Ptr>> being_recorded_;
    std::unordered_map<std::uint64_t, platform::Rect> bounds_;
    /// Set when the drawings go, so that the foreseen bounds not begun yet are dropped.
    bool stopping_ = false;
    std::unordered_map<std::uint64_t, std::uint64_t> fingerprints_;
    /// The document last cut out for a fingerprint, which its recording, most often wanted next, need not cut again.
    std::optional<std::pair<std::uint64_t, SvgSource::Document>> extracted_;
    /// Last, so that the threads stop before the rest goes.
    std::unique_ptr<PaintWorkers> readers_;
};

}  // namespace host
