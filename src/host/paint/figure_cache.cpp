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

std::uint64_t key_of(const DrawItem& pose) {
    return Hash().add(pose.figure->id, pose.matrix, pose.tint).value();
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

void FigureCache::next_frame() {
    bitmaps_.next_round();
    seen_before_.swap(seen_now_);
    seen_now_.clear();
}

FigureCache::Sprite FigureCache::sprite(const DrawItem& item) {
    const Matrix& m = item.matrix;
    DrawItem pose{item.figure, {m.a, m.b, m.c, m.d, 0, 0}, {item.tint.multiplier, item.tint.offset, 1}};
    const std::uint64_t shape_key = Hash().add(pose.matrix).value();
    seen_now_.insert(shape_key);

    if (painted_.contains(key_of(pose)) || deserves_own_bitmap(pose, shape_key)) {
        auto own = bitmap(pose);
        return {own, Matrix::translation(std::round(m.tx) + own->offset.x, std::round(m.ty) + own->offset.y)};
    }
    pose = upright(item, scale_);
    auto stretched = bitmap(pose);
    return {stretched, m * pose.matrix.inverted() * Matrix::translation(stretched->offset.x, stretched->offset.y)};
}

void FigureCache::paint_ahead(const DrawItem& item) {
    // A figure too large for a bitmap of its own is stretched from its upright one when it first comes, and from
    // its own after: one painted ahead would show it sharp at once.
    const DrawItem pose = upright(item, scale_);
    const Rect area = pixel_area(pose);
    if (area.width * area.height <= largest_bitmap_) bitmap(pose);
}

void FigureCache::keep_stretch(std::uint64_t key, platform::Image pixels) {
    const std::size_t cost = sizeof(Bitmap) + pixels.pixels.size() * sizeof(std::uint32_t);
    bitmaps_.keep(key, {.image = std::move(pixels), .offset = {}, .key = key}, cost);
}

DrawItem FigureCache::upright(const DrawItem& item, double scale) {
    return {item.figure,
            {item.matrix.a < 0 ? -scale : scale, 0, 0, scale, 0, 0},
            {item.tint.multiplier, item.tint.offset, 1}};
}

bool FigureCache::deserves_own_bitmap(const DrawItem& pose, std::uint64_t shape_key) const {
    const Rect area = pixel_area(pose);
    if (area.width * area.height > largest_bitmap_) return false;
    const Matrix& m = pose.matrix;
    const bool upright = std::abs(m.a) == scale_ && m.d == scale_;
    const bool tiny = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) < smallest_stretch * scale_;
    return upright || tiny || seen_before_.contains(shape_key);
}

std::shared_ptr<const Bitmap> FigureCache::bitmap(const DrawItem& pose) {
    const std::uint64_t key = key_of(pose);
    if (auto known = bitmaps_.find(key)) return known;

    Bitmap made;
    if (pose.tint == platform::Tint{}) {
        const Rect area = pixel_area(pose);
        made = trimmed(painter_.render({pose}, area, 1), {area.left, area.top});
    } else {
        made = *bitmap({pose.figure, pose.matrix});
        shade(Context(cairo_create(surface_of(made.image).get())).get(), pose.tint);
    }
    made.key = key;
    painted_.insert(key);
    const std::size_t cost = sizeof(Bitmap) + made.image.pixels.size() * sizeof(std::uint32_t);
    return bitmaps_.keep(key, std::move(made), cost);
}

}  // namespace host
