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
    const Matrix& m = item.matrix;
    return {item.figure, {m.a, m.b, m.c, m.d, 0, 0}, {item.tint.multiplier, item.tint.offset, 1}};
}

Rect pixel_area(const DrawItem& pose) {
    const Rect area = pose.matrix.apply(pose.figure->bounds.grown(platform::widest_outline));
    return {std::floor(area.left), std::floor(area.top), std::ceil(area.width) + 1, std::ceil(area.height) + 1};
}

Bitmap trimmed(const platform::Image& image, platform::Point offset) {
    const Rect used = painted_area(image);
    return {part_of(image, used), offset + platform::Point{used.left, used.top}};
}

}  // namespace

std::uint64_t FigureCache::key_of(const DrawItem& pose) {
    return Hash().add(pose.figure->id, pose.matrix, pose.tint).value();
}

void FigureCache::next_frame() {
    bitmaps_.next_round();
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

FigureCache::Sprite FigureCache::finish(const Waiting& waiting) {
    return placed(bitmap(waiting.pose), waiting);
}

FigureCache::Sprite FigureCache::placed(std::shared_ptr<const Bitmap> bitmap, const Waiting& how) {
    const Matrix& m = how.matrix;
    const platform::Point offset = bitmap ? bitmap->offset : platform::Point{how.area.left, how.area.top};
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
    if (!may_wait || bitmaps_.contains(key_of(pose))) {
        bitmap(pose);
        return std::nullopt;
    }
    count_made(pose);
    return Waiting{pose, item.matrix, true, area, key_of(pose)};
}

double FigureCache::unpainted_pixels(const DrawItem& item) const {
    const DrawItem pose = choose(item).pose;
    const Rect area = pixel_area(pose);
    const double pixels = area.width * area.height;
    return pixels > largest_bitmap_ || bitmaps_.contains(key_of(pose)) ? 0 : pixels;
}

std::shared_ptr<const Bitmap> FigureCache::keep_stretch(std::uint64_t key, const platform::Image& pixels) {
    Bitmap kept = trimmed(pixels, {});
    kept.key = key;
    const std::size_t cost = sizeof(Bitmap) + kept.image.pixels.size() * sizeof(std::uint32_t);
    return bitmaps_.keep(key, std::move(kept), cost);
}

DrawItem FigureCache::upright(const DrawItem& item, double scale) {
    return {item.figure,
            {item.matrix.a < 0 ? -scale : scale, 0, 0, scale, 0, 0},
            {item.tint.multiplier, item.tint.offset, 1}};
}

bool FigureCache::deserves_own_bitmap(const DrawItem& pose, std::uint64_t shape) const {
    const Rect area = pixel_area(pose);
    if (area.width * area.height > largest_bitmap_) return false;
    const Matrix& m = pose.matrix;
    const bool upright = std::abs(m.a) == scale_ && m.d == scale_;
    const bool tiny = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) < smallest_stretch * scale_;
    return upright || tiny || seen_before_.contains(shape);
}

std::shared_ptr<const Bitmap> FigureCache::bitmap(const DrawItem& pose, When when) {
    const std::uint64_t key = key_of(pose);
    if (auto known = bitmaps_.find(key)) {
        if (when == When::now) {
            // Painted for a coming frame and wanted now: it counts as made now, as it would have been, and so does the
            // bitmap that a tinted one was made from.
            made_now(key);
            if (pose.tint != platform::Tint{}) made_now(key_of({pose.figure, pose.matrix}));
        }
        return known;
    }

    Bitmap made;
    std::optional<BitmapFiles::Key> to_keep;
    if (pose.tint == platform::Tint{}) {
        const std::optional<BitmapFiles::Key> file = file_key(pose);
        std::optional<Bitmap> read = file ? files_->read(*file) : std::nullopt;
        if (!read) to_keep = file;
        made = read ? std::move(*read) : paint(pose);
    } else {
        made = *bitmap({pose.figure, pose.matrix}, when);
        shade(Context(cairo_create(surface_of(made.image).get())).get(), pose.tint);
    }
    made.key = key;
    if (when == When::now) {
        painted_for_coming_.erase(key);
        painted_.insert(key);
    } else {
        painted_for_coming_.insert(key);
    }
    const std::size_t cost = sizeof(Bitmap) + made.image.pixels.size() * sizeof(std::uint32_t);
    auto kept = bitmaps_.keep(key, std::move(made), cost);
    if (to_keep) files_->keep(*to_keep, kept);
    return kept;
}

std::optional<BitmapFiles::Key> FigureCache::file_key(const DrawItem& pose) const {
    if (!files_) return std::nullopt;
    const Rect area = pixel_area(pose);
    if (area.width * area.height < BitmapFiles::least_pixels) return std::nullopt;
    return BitmapFiles::Key{key_of(pose), painter_.fingerprint(*pose.figure)};
}

Bitmap FigureCache::paint(const DrawItem& pose) const {
    const Rect area = pixel_area(pose);
    Bitmap made = trimmed(painter_.render({pose}, area, 1), {area.left, area.top});
    made.opaque = std::ranges::all_of(made.image.pixels, [](std::uint32_t pixel) { return pixel >> 24U == 0xFFU; });
    return made;
}

void FigureCache::made_now(std::uint64_t key) {
    if (painted_for_coming_.erase(key) != 0) painted_.insert(key);
}

void FigureCache::count_made(const DrawItem& pose) {
    // As `bitmap` leaves them: the pose's bitmap and, for a tinted one, the bitmap it is tinted from.
    const auto made = [this](std::uint64_t key) {
        painted_for_coming_.erase(key);
        painted_.insert(key);
    };
    made(key_of(pose));
    if (pose.tint != platform::Tint{}) made(key_of({pose.figure, pose.matrix}));
}

}  // namespace host
