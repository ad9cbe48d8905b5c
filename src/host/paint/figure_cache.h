#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "host/paint/bitmap.h"
#include "host/paint/bitmap_files.h"
#include "host/paint/lru_cache.h"
#include "host/paint/paint_workers.h"
#include "platform/painter.h"

namespace host {

/// Figures as bitmaps at the window's scale.
///
/// A figure that stands still gets a bitmap with its own turn and size, which is copied pixel for pixel. While it is
/// turning or growing, its upright bitmap is stretched instead, which is softer but needs no painting.
class FigureCache {
public:
    /// A figure to be shown from a bitmap that is not painted yet, as it lies behind something opaque.
    struct Waiting {
        /// What the bitmap is painted from.
        platform::DrawItem pose;
        /// The item's matrix, to the window's pixels.
        platform::Matrix matrix;
        /// Whether it is shown from a bitmap of its own turn and size, or its upright one stretched.
        bool own = false;
        /// The pixels that the bitmap is painted in, before its clear border is trimmed.
        platform::Rect area;
        /// The key that the bitmap will have.
        std::uint64_t key = 0;
    };

    struct Sprite {
        /// Null while it waits.
        std::shared_ptr<const Bitmap> bitmap;
        /// From the bitmap's pixels to the window's; while it waits, from those of `waiting->area`.
        platform::Matrix matrix;
        std::optional<Waiting> waiting;
    };

    /// With `workers`, bitmaps that wait may be painted on their threads; with `files`, large bitmaps are read back
    /// from there when they were painted before, and kept there when not.
    FigureCache(platform::Painter& painter, double scale, std::size_t byte_budget, PaintWorkers* workers = nullptr,
                BitmapFiles* files = nullptr)
        : painter_(painter),
          scale_(scale),
          largest_bitmap_(static_cast<double>(byte_budget) / 8),
          bitmaps_(byte_budget),
          files_(files),
          workers_(workers) {}
    /// Waits for the bitmaps that the workers are painting for it.
    ~FigureCache();
    FigureCache(const FigureCache&) = delete;
    FigureCache& operator=(const FigureCache&) = delete;

    void next_frame();
    /// Counts the bitmap that the item would be shown from, if there is one, as used in this frame, without painting
    /// anything: `forget_unused` then keeps it.
    void hold(const platform::DrawItem& item) { bitmaps_.find(key_of(choose(item).pose)); }
    /// The same for the upright bitmap that `paint_ahead` paints.
    void hold_ahead(const platform::DrawItem& item) { bitmaps_.find(key_of(upright(item, scale_))); }
    /// Lets go of the bitmaps that this frame hasn't used so far.
    void forget_unused() { bitmaps_.forget_unused(); }
    /// How to show an item whose matrix leads to the window's pixels. Its alpha and clip are left to the caller.
    /// With `may_wait`, a bitmap that is not at hand is not painted yet, and the sprite waits for `finish`. Either way
    /// the bitmap counts as made in this frame, so that which frame paints it changes no pixel.
    Sprite sprite(const platform::DrawItem& item, bool may_wait = false);
    /// The sprite that a waiting one becomes, its bitmap painted unless another has painted it since.
    Sprite finish(const Waiting& waiting);
    /// Has a worker paint the bitmap that a sprite waits for, if the painter can paint its figure on another thread.
    void paint_apart(const Waiting& waiting);
    /// Takes in the bitmaps that the workers have painted.
    void collect();
    /// Whether a worker is still painting the bitmap that a sprite waits for; after `collect`.
    bool being_painted(const Waiting& waiting) const { return painting_.contains(waiting.key); }
    /// Whether the bitmap that a sprite waits for is painted: `finish` then paints nothing.
    bool at_hand(const Waiting& waiting) const { return bitmaps_.contains(waiting.key); }
    /// Paints the upright bitmap that the item's figure is first shown from, whether it comes still or growing; with
    /// `may_wait`, returns it unpainted, as `sprite` does.
    std::optional<Waiting> paint_ahead(const platform::DrawItem& item, bool may_wait = false);
    /// Paints the bitmap that the item's figure would be shown from now, for a coming frame: a figure that keeps its
    /// turn and size will be shown from it.
    void paint_coming(const platform::DrawItem& item) { bitmap(choose(item).pose, When::coming); }
    /// The pixels that `paint_coming` would paint: none when the bitmap is at hand, or when the figure is too large to
    /// have one.
    double unpainted_pixels(const platform::DrawItem& item) const;
    /// A turned or growing figure as the screen once stretched it, kept among the bitmaps and within their budget, so
    /// that what a scene keeps of its figures and of their stretches never takes more than one cache's worth.
    std::shared_ptr<const Bitmap> stretch(std::uint64_t key) { return bitmaps_.find(key); }
    /// Keeps the stretch's pixels without their clear border; the bitmap's offset is from the stretch's corner.
    std::shared_ptr<const Bitmap> keep_stretch(std::uint64_t key, platform::Image pixels);

private:
    static std::uint64_t key_of(const platform::DrawItem& pose);
    static platform::DrawItem upright(const platform::DrawItem& item, double scale);
    /// The bitmap that shows an item: one of its own turn and size, or its upright one, stretched.
    struct Choice {
        platform::DrawItem pose;
        bool own = false;
        /// The item's turn and size, as the frames remember them.
        std::uint64_t shape = 0;
    };
    Choice choose(const platform::DrawItem& item) const;
    bool deserves_own_bitmap(const platform::DrawItem& pose, std::uint64_t shape) const;
    /// Whether a bitmap is wanted for this frame, or painted for a coming one.
    enum class When { now, coming };
    std::shared_ptr<const Bitmap> bitmap(const platform::DrawItem& pose, When when = When::now);
    /// Paints a pose's bitmap, trimmed, and touches nothing else: the workers run it.
    Bitmap paint(const platform::DrawItem& pose) const;
    /// The pose's bitmap, under `key`: read back from the files if they kept it at an earlier visit or start, or else
    /// painted, and kept there if it is worth a file; `again` when this cache made it before and has let go of it
    /// since. Any thread may call it: the workers run it.
    std::shared_ptr<const Bitmap> make(const platform::DrawItem& pose, std::uint64_t key, bool again) const;
    /// Whether the bitmap under `key` was made before; from now on it has been.
    bool made_again(std::uint64_t key) { return !made_.insert(key).second; }
    static std::size_t cost_of(const Bitmap& bitmap);
    /// Keeps a bitmap that a worker painted.
    void adopt(std::uint64_t key, std::shared_ptr<const Bitmap> made);
    /// Waits for the worker that paints this bitmap, if one does, and keeps what it painted.
    void wait_for(std::uint64_t key);
    /// Where an untinted pose's bitmap may lie in the files, and whether it is worth writing there when it does not;
    /// nothing when it is never looked for there, as it is small, tinted or quick to paint. The painter's fingerprints
    /// may be asked for on any thread.
    struct FileUse {
        BitmapFiles::Key key;
        bool worth_keeping = false;
    };
    std::optional<FileUse> file_use(const platform::DrawItem& pose, bool again) const;
    /// A bitmap painted for a coming frame and now wanted counts as made now.
    void made_now(std::uint64_t key);
    /// A bitmap made now counts as made now, whether it was painted for a coming frame or not.
    void made_now_anyway(std::uint64_t key);
    /// Counts the pose's bitmap as made in this frame, as `bitmap` would, without painting it.
    void count_made(const platform::DrawItem& pose);
    /// How a bitmap painted from `how.pose` shows the item whose matrix is `how.matrix`; with no bitmap yet, as the
    /// untrimmed one would.
    static Sprite placed(std::shared_ptr<const Bitmap> bitmap, const Waiting& how);

    platform::Painter& painter_;
    double scale_;
    /// In pixels.
    double largest_bitmap_;
    LruCache<Bitmap> bitmaps_;
    BitmapFiles* files_;
    /// Every bitmap ever made. A figure that has had one is shown from one again, so that what the window shows never
    /// depends on what the cache has had to forget.
    std::unordered_set<std::uint64_t> painted_;
    /// Every bitmap whose making has begun, painted or read back, whether it was wanted then or not.
    std::unordered_set<std::uint64_t> made_;
    /// Those painted for a coming frame and not yet wanted. They join the others when they are, so that painting
    /// ahead changes no pixel: a figure that never had a bitmap of its own is stretched on its first showing, as
    /// before.
    std::unordered_set<std::uint64_t> painted_for_coming_;
    /// The turns and sizes asked for in this frame and the one before.
    std::unordered_set<std::uint64_t> seen_now_;
    std::unordered_set<std::uint64_t> seen_before_;
    PaintWorkers* workers_;
    /// The bitmaps that the workers are painting, by their keys.
    std::unordered_map<std::uint64_t, std::future<std::shared_ptr<const Bitmap>>> painting_;
};

}  // namespace host
