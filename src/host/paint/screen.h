#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "host/paint/figure_cache.h"
#include "host/paint/paint_workers.h"

namespace host {

/// A window's pixels. Each update repaints only what differs from the frame before.
class Screen {
public:
    /// With `files`, large bitmaps are kept there between visits and starts; with `workers` threads, what waits
    /// behind the curtain is painted while the frames go on.
    explicit Screen(platform::Painter& painter, BitmapFiles* files = nullptr,
                    unsigned workers = PaintWorkers::spare_cores());

    /// Shows the part `area` of the stage at `scale` pixels to the unit. The next update repaints everything.
    void resize(const platform::Rect& area, double scale);
    /// Returns the rectangles that changed, in whole pixels: none for a still screen. The frame `began` with the
    /// game's tick, which counts in the time that a frame showing only the curtain may spend painting what waits.
    std::vector<platform::Rect> update(const platform::DrawList& items, const platform::PaintHints& hints = {},
                                       std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now());
    /// Once the frame is shown, for as long as it has time to spare: paints the bitmaps that wait behind the curtain,
    /// then those asked for ahead, then the coming poses of the hints that the last update had, soonest first.
    void paint_in_spare_time(const platform::DrawList& coming);

    const platform::Image& image() const { return image_; }

private:
    /// One item, ready to be put on the screen: a bitmap, or else a flat colour.
    struct Stamp {
        FigureCache::Sprite sprite;
        platform::Color color = 0;
        double alpha = 1;
        /// The pixels it may touch.
        platform::Rect area;
        /// Equal for stamps that leave the same pixels.
        std::uint64_t key = 0;
        /// For a bitmap stretched onto the screen, equal for stamps that sample it at the same places; else 0.
        std::uint64_t stretch = 0;
        /// The pixels that its clip leaves it.
        platform::Rect window;
        /// Beneath opaque stamps that cover the whole window, so that none of its pixels shows.
        bool hidden = false;
    };

    /// Lets go of what was shown but for the bitmaps that this frame shows or paints ahead again.
    void forget_shown(const platform::DrawList& items, const platform::DrawList& ahead);
    std::optional<Stamp> prepare(const platform::DrawItem& as_staged, bool may_wait);
    /// Whether the stamp hides whatever lies beneath it, in its `opaque_pixels`.
    static bool hides(const Stamp& stamp);
    /// The whole pixels in which a stamp that hides what lies beneath it leaves only its own colour.
    static platform::Rect opaque_pixels(const Stamp& stamp);
    /// Whether it is an opaque bitmap shown as it was painted, only moved, and untouched by alpha.
    static bool opaque_bitmap(const Stamp& stamp);
    /// Whether it is a flat colour, or a bitmap only moved by whole pixels: either leaves the same pixels whatever box
    /// of it is painted.
    static bool on_whole_pixels(const Stamp& stamp);
    /// Whether it is such a bitmap at whole pixels, which leaves its own pixels wherever it lies, as blending it would:
    /// it may be copied.
    static bool copied(const Stamp& stamp);
    /// Works out the pixels that the stamp touches and the key that tells it from others; false when it touches none.
    static bool settle(Stamp& stamp);
    /// Paints the bitmap that a stamp waits for. One that, painted and trimmed, touches no pixel is left with an empty
    /// area, for `let_go_of_untouched`.
    void finish(Stamp& stamp);
    void let_go_of_untouched();
    /// Has the workers paint what the stamps and the popups asked for ahead wait for.
    void paint_apart(const std::vector<Stamp>& stamps);
    /// Paints every bitmap that the stamps shown wait for.
    void finish_waiting();
    /// Runs `paint` if the frame still has time to spare for `pixels`: the first whatever it costs, the others only if
    /// they fit by what a pixel has lately cost.
    template <typename Paint>
    bool paint_if_time(double pixels, Paint&& paint);
    /// The areas where `next` may leave other pixels than the stamps shown; with `both_covered`, when these and the
    /// last frame's were covered alike, the hidden stamps of either are left out.
    std::vector<platform::Rect> differences(const std::vector<Stamp>& next, bool both_covered) const;
    /// For each stamp shown, the whole pixels of `area` in which it shows, none if it is hidden beneath opaque ones;
    /// `open` is left with the parts of the area that no opaque stamp covers, where the paper may show.
    std::vector<std::vector<platform::Rect>> showing(const platform::Rect& area,
                                                     std::vector<platform::Rect>& open) const;
    void repaint(const platform::Rect& area);
    /// The stretch as kept, once it is worth keeping; else null, and it is stretched as it is shown.
    std::shared_ptr<const Bitmap> keep_stretch(const Stamp& stamp);
    /// The item, from the stage to the window's pixels.
    platform::DrawItem placed(platform::DrawItem item) const;
    platform::Rect whole() const;

    platform::Painter& painter_;
    BitmapFiles* files_;
    platform::Matrix view_;
    platform::Image image_;
    /// Before the cache, which waits for them when it goes.
    std::unique_ptr<PaintWorkers> workers_;
    std::optional<FigureCache> cache_;
    /// The large turned and growing figures stretched onto the screen once, at the very place and phase they were
    /// shown. An effect replays its clip, so the same pose comes back at the same place, stroke after stroke: a small
    /// one is kept as it was stretched, in the figure cache, and copied from then on, and a large one once it comes
    /// again.
    std::unordered_set<std::uint64_t> stretched_once_;
    std::vector<Stamp> shown_;
    /// When the last frame began, and how long it may spend painting what is coming.
    std::chrono::steady_clock::time_point frame_began_;
    std::chrono::steady_clock::time_point update_began_;
    double spare_ms_ = 0;
    /// What painting a pixel of a bitmap has lately cost, in milliseconds.
    double ms_per_pixel_ = 0;
    /// Whether the frame has painted anything in its spare time yet.
    bool painted_in_spare_time_ = false;
    /// Whether opaque figures hid the whole window in the last update, so that what lies beneath may wait.
    bool covered_ = false;
    /// Whether the last update let go of what was shown before.
    bool painted_afresh_ = false;
    /// Bitmaps asked for ahead while the window was covered, still to paint.
    std::vector<FigureCache::Waiting> ahead_waiting_;
    bool fresh_ = true;
};

}  // namespace host
