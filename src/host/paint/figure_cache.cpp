/*
 * Picks for each item the pose its bitmap is made from, then finds that bitmap by a hash of
 * figure, matrix and tint, or makes it. `choose` decides, `bitmap` looks up and fills the cache,
 * and `make` reads from the files or paints. The workers run `make`, which touches neither the
 * cached bitmaps nor the sets of keys; their results wait in `painting_` until `collect` or
 * `wait_for` takes them in on the calling thread. `painted_` steers `choose`, so a bitmap that
 * waits is counted there when it is wanted, not when its pixels arrive.
 */
#include "host/paint/figure_cache.h"

#include <algorithm>
#include <cmath>

#include "host/paint/cairo_handles.h"
#include "platform/hash.h"

namespace host {
namespace {

using platform::DrawItem;
using platform::Hash;
using platform::Matrix;
using platform::Rect;

/// Below this share of its drawn size, a stretched bitmap would look coarse.
constexpr double smallest_stretch = 0.45;

/// The item without its place on the screen, and without its alpha, which the screen applies.
DrawItem unplaced(const DrawItem& item) {
    // Without `tx` and `ty`, a figure has the same key wherever it stands, so moving it needs no
    // new bitmap.
    const Matrix& m = item.matrix;
    return {item.figure, {m.a, m.b, m.c, m.d, 0, 0}, {item.tint.multiplier, item.tint.offset, 1}};
}

// Flooring the corner can move it by almost a pixel, which the extra column and row make up for: a
// left of 0.9 and a width of 10 reach 10.9, and the area runs from 0 to 11.
Rect pixel_area(const DrawItem& pose) {
    const Rect area = pose.matrix.apply(pose.figure->bounds.grown(platform::widest_outline));
    return {std::floor(area.left), std::floor(area.top), std::ceil(area.width) + 1, std::ceil(area.height) + 1};
}

/// An image without a clear border has nothing to trim, as a backdrop has none, and is kept without a copy.
Bitmap trimmed(platform::Image&& image, platform::Point offset) {
    const Rect used = painted_area(image);
    const bool whole =
        used == Rect{0, 0, static_cast<double>(image.size.width), static_cast<double>(image.size.height)};
    return {whole ? std::move(image) : part_of(image, used), offset + platform::Point{used.left, used.top}};
}

/// The untinted bitmap tinted; it keeps its opacity.
Bitmap tinted(Bitmap made, const platform::Tint& tint) {
    shade(Context(cairo_create(surface_of(made.image).get())).get(), tint);
    return made;
}

}  // namespace

FigureCache::~FigureCache() {
    // The jobs hold `this`, and dropping one of these futures would not wait for its job.
    for (auto& [key, painted] : painting_) painted.wait();
}

std::uint64_t FigureCache::key_of(const DrawItem& pose) {
    return Hash().add(pose.figure->id, pose.matrix, pose.tint).value();
}

void FigureCache::next_frame() {
    bitmaps_.next_round();
    // `choose` reads only the frame before, so a turn and size that first comes now does not count
    // as standing still until the next frame.
    seen_before_.swap(seen_now_);
    seen_now_.clear();
}

FigureCache::Sprite FigureCache::sprite(const DrawItem& item, bool may_wait) {
    const auto [pose, own, shape] = choose(item);
    seen_now_.insert(shape);
    Waiting how{pose, item.matrix, own, {}};
    if (!may_wait) return placed(bitmap(pose), how);
    how.key = key_of(pose);
    if (bitmaps_.contains(how.key)) return placed(bitmap(pose), how);
    how.area = pixel_area(pose);
    count_made(pose);
    Sprite waiting = placed(nullptr, how);
    waiting.waiting = how;
    return waiting;
}

void FigureCache::paint_apart(const Waiting& waiting) {
    const DrawItem& pose = waiting.pose;
    if (workers_ == nullptr || painting_.contains(waiting.key) || bitmaps_.contains(waiting.key) ||
        !painter_.paints_apart(*pose.figure))
        return;
    // `made_again` writes to `made_`, so it runs here in the capture, on the calling thread, and
    // the job gets only its answer. The pose is copied, as the job may outlast the caller's
    // `Waiting`.
    painting_.emplace(waiting.key, workers_->start([this, pose, key = waiting.key, again = made_again(waiting.key)] {
        return make(pose, key, again);
    }));
}

void FigureCache::collect() {
    for (auto painted = painting_.begin(); painted != painting_.end();) {
        // A wait of zero seconds only asks, so an unfinished bitmap holds nothing up and stays for
        // a later call.
        if (painted->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++painted;
            continue;
        }
        adopt(painted->first, painted->second.get());
        painted = painting_.erase(painted);
    }
}

void FigureCache::wait_for(std::uint64_t key) {
    const auto painted = painting_.find(key);
    if (painted == painting_.end()) return;
    std::shared_ptr<const Bitmap> made = painted->second.get();
    painting_.erase(painted);
    adopt(key, std::move(made));
}

void FigureCache::adopt(std::uint64_t key, std::shared_ptr<const Bitmap> made) {
    // It was counted as made when it was asked for.
    if (bitmaps_.contains(key)) return;
    // The cost is taken first, as the call below might move `made` away before its other arguments
    // are worked out.
    const std::size_t cost = cost_of(*made);
    bitmaps_.keep(key, std::move(made), cost);
}

FigureCache::Sprite FigureCache::finish(const Waiting& waiting) {
    return placed(bitmap(waiting.pose), waiting);
}

FigureCache::Sprite FigureCache::placed(std::shared_ptr<const Bitmap> bitmap, const Waiting& how) {
    const Matrix& m = how.matrix;
    const platform::Point offset = bitmap ? bitmap->offset : platform::Point{how.area.left, how.area.top};
    // An own bitmap is put on whole pixels: a `tx` of 10.4 and an offset of -7 give 3. A stretched
    // one goes from its pixels to the pose's, back to the figure's units, and on through the
    // item's matrix: at a scale of 2, an item whose `a` is 3 is stretched by 1.5 across.
    const Matrix to_window = how.own ? Matrix::translation(std::round(m.tx) + offset.x, std::round(m.ty) + offset.y)
                                     : m * how.pose.matrix.inverted() * Matrix::translation(offset.x, offset.y);
    return {std::move(bitmap), to_window, std::nullopt};
}

FigureCache::Choice FigureCache::choose(const DrawItem& item) const {
    const DrawItem pose = unplaced(item);
    const std::uint64_t shape = Hash().add(pose.matrix).value();
    if (painted_.contains(key_of(pose)) || deserves_own_bitmap(pose, shape)) return {pose, true, shape};
    return {upright(item, scale_), false, shape};
}

std::optional<FigureCache::Waiting> FigureCache::paint_ahead(const DrawItem& item, bool may_wait) {
    // A figure too large for a bitmap of its own is stretched from its upright one when it first comes, and from
    // its own after: one painted ahead would show it sharp at once.
    const DrawItem pose = upright(item, scale_);
    const Rect area = pixel_area(pose);
    if (area.width * area.height > largest_bitmap_) return std::nullopt;
    const std::uint64_t key = key_of(pose);
    if (!may_wait || bitmaps_.contains(key)) {
        bitmap(pose);
        return std::nullopt;
    }
    count_made(pose);
    return Waiting{pose, item.matrix, true, area, key};
}

double FigureCache::unpainted_pixels(const DrawItem& item) const {
    const DrawItem pose = choose(item).pose;
    const Rect area = pixel_area(pose);
    const double pixels = area.width * area.height;
    const std::uint64_t key = key_of(pose);
    return pixels > largest_bitmap_ || bitmaps_.contains(key) || painting_.contains(key) ? 0 : pixels;
}

std::shared_ptr<const Bitmap> FigureCache::keep_stretch(std::uint64_t key, platform::Image pixels) {
    Bitmap kept = trimmed(std::move(pixels), {});
    kept.key = key;
    const std::size_t cost = cost_of(kept);
    return bitmaps_.keep(key, std::make_shared<const Bitmap>(std::move(kept)), cost);
}

// The sign of `a` is kept, so a mirrored figure has an upright bitmap of its own: at a scale of 2,
// an `a` of -1.7 becomes -2. Turn and size are dropped, so that all the steps of a movement share
// one bitmap.
DrawItem FigureCache::upright(const DrawItem& item, double scale) {
    return {item.figure,
            {item.matrix.a < 0 ? -scale : scale, 0, 0, scale, 0, 0},
            {item.tint.multiplier, item.tint.offset, 1}};
}

bool FigureCache::deserves_own_bitmap(const DrawItem& pose, std::uint64_t shape) const {
    const Rect area = pixel_area(pose);
    // The limit is an eighth of the byte budget, counted in pixels of four bytes, so one bitmap's
    // pixels take at most half the budget: 64 MiB allows 8,388,608 pixels, which are 32 MiB.
    if (area.width * area.height > largest_bitmap_) return false;
    const Matrix& m = pose.matrix;
    const bool upright = std::abs(m.a) == scale_ && m.d == scale_;
    // At a scale of 2 the limit is 0.9: with both axes shorter than that, the upright bitmap would
    // be shrunk too far.
    const bool tiny = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) < smallest_stretch * scale_;
    // The shape is a hash of the matrix alone, so a turn and size that another figure had in the
    // frame before counts too.
    return upright || tiny || seen_before_.contains(shape);
}

std::shared_ptr<const Bitmap> FigureCache::bitmap(const DrawItem& pose, When when) {
    const std::uint64_t key = key_of(pose);
    // A worker may be painting this very bitmap; taking its result first, even if that blocks,
    // saves painting it twice.
    wait_for(key);
    if (auto known = bitmaps_.find(key)) {
        if (when == When::now) {
            // Painted for a coming frame and wanted now: it counts as made now, as it would have been, and so does the
            // bitmap that a tinted one was made from.
            made_now(key);
            if (pose.tint != platform::Tint{}) made_now(key_of({pose.figure, pose.matrix}));
        }
        return known;
    }

    std::shared_ptr<const Bitmap> made;
    if (pose.tint == platform::Tint{}) {
        made = make(pose, key, made_again(key));
    } else {
        // The untinted bitmap is cached as well, so that other tints of the pose can start from
        // it. `tinted` works on a copy, which leaves the cached one as it was, and `when` is
        // handed on so that both are counted alike.
        Bitmap shaded = tinted(*bitmap({pose.figure, pose.matrix}, when), pose.tint);
        shaded.key = key;
        made = std::make_shared<const Bitmap>(std::move(shaded));
    }
    if (when == When::now) {
        made_now_anyway(key);
    } else {
        painted_for_coming_.insert(key);
    }
    const std::size_t cost = cost_of(*made);
    return bitmaps_.keep(key, std::move(made), cost);
}

std::shared_ptr<const Bitmap> FigureCache::make(const DrawItem& pose, std::uint64_t key, bool again) const {
    const std::optional<FileUse> file = file_use(pose, again);
    std::optional<Bitmap> read = file ? files_->read(file->key) : std::nullopt;
    Bitmap made = read ? std::move(*read) : paint(pose);
    made.key = key;
    auto shared = std::make_shared<const Bitmap>(std::move(made));
    // `read` still counts as set after its value was moved out above, so a bitmap that came from
    // the files is not written again.
    if (file && file->worth_keeping && !read) files_->keep(file->key, shared);
    return shared;
}

std::size_t FigureCache::cost_of(const Bitmap& bitmap) {
    return sizeof(Bitmap) + bitmap.image.pixels.size() * sizeof(std::uint32_t);
}

std::optional<FigureCache::FileUse> FigureCache::file_use(const DrawItem& pose, bool again) const {
    if (!files_ || pose.tint != platform::Tint{}) return std::nullopt;
    const Rect area = pixel_area(pose);
    const double pixels = area.width * area.height;
    // A box or a photo is quick to paint at any size, but a large one is still quicker to read.
    const bool quick = std::ranges::all_of(pose.figure->layers, [](const platform::Layer& layer) {
        return std::holds_alternative<platform::Box>(layer.shape->content) ||
               std::holds_alternative<platform::Raster>(layer.shape->content);
    });
    const bool large = pixels >= BitmapFiles::least_pixels;
    if (!large && (quick || pixels < BitmapFiles::least_repainted_pixels)) return std::nullopt;
    // A pose that gets this far is looked for in the files either way; the flag only decides
    // whether a miss is written. One that isn't large earns that by being made a second time, or
    // by belonging to a still figure with enough pixels.
    const bool worth_keeping = large || again || (pose.figure->still && pixels >= BitmapFiles::least_still_pixels);
    return FileUse{{key_of(pose), painter_.fingerprint(*pose.figure)}, worth_keeping};
}

Bitmap FigureCache::paint(const DrawItem& pose) const {
    if (pose.tint != platform::Tint{}) {
        return tinted(paint({pose.figure, pose.matrix}), pose.tint);
    }
    const Rect area = pixel_area(pose);
    Bitmap made = trimmed(painter_.render({pose}, area, 1), {area.left, area.top});
    // This looks at the trimmed pixels, so a clear border around a solid picture does not count
    // against it. The top byte is the alpha.
    made.opaque = std::ranges::all_of(made.image.pixels, [](std::uint32_t pixel) { return pixel >> 24U == 0xFFU; });
    return made;
}

void FigureCache::made_now(std::uint64_t key) {
    // A key that was not painted ahead is left alone, as it was counted when it was first wanted.
    if (painted_for_coming_.erase(key) != 0) painted_.insert(key);
}

void FigureCache::made_now_anyway(std::uint64_t key) {
    painted_for_coming_.erase(key);
    painted_.insert(key);
}

void FigureCache::count_made(const DrawItem& pose) {
    // As `bitmap` leaves them: the pose's bitmap and, for a tinted one, the bitmap it is tinted from.
    made_now_anyway(key_of(pose));
    if (pose.tint != platform::Tint{}) made_now_anyway(key_of({pose.figure, pose.matrix}));
}

}  // namespace host
