#include "host/paint/screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/memory.h"
#include "host/paint/cairo_handles.h"
#include "platform/hash.h"

namespace host {
namespace {

using platform::Rect;

constexpr platform::Color paper = 0xF7F3E6FF;
/// The bitmap cache holds this many screens' worth of pixels, and never less than a small window needs: the plaza's
/// eight cats walking, sitting and sleeping use eight and a half screens of poses, and with fewer, paint them again.
/// The stretches kept on the island, whose fan and puffs of scent want about five and a half, share the same room.
constexpr std::size_t cached_screens = 9;
constexpr std::size_t smallest_cache = std::size_t{32} << 20U;
/// How long a frame may spend painting what is coming: an eighth of a frame at 24 frames a second.
constexpr double spare_ms = 1000.0 / 24 / 8;
/// A stretch of up to this many pixels, such as a puff of scent, is kept the first time it is shown whole, since most
/// come back and keeping one costs little; a larger one, such as a popup growing as it opens, once it comes back.
constexpr double kept_at_once = 256.0 * 256;

Rect snapped(const Rect& r) {
    const double left = std::round(r.left);
    const double top = std::round(r.top);
    return {left, top, std::round(r.right()) - left, std::round(r.bottom()) - top};
}

bool only_moves(const platform::Matrix& m) {
    return m == platform::Matrix::translation(m.tx, m.ty);
}

/// The box of an item that is only an upright rectangle of one colour, such as a popup's dimming or a touch area.
const platform::Box* plain_box(const platform::DrawItem& item) {
    if (item.figure->layers.size() != 1 || item.matrix.b != 0 || item.tint.multiplier != 1) return nullptr;
    const platform::Layer& layer = item.figure->layers.front();
    const auto* box = std::get_if<platform::Box>(&layer.shape->content);
    const bool as_drawn = only_moves(layer.matrix) && layer.tint == platform::Tint{};
    return box != nullptr && as_drawn && box->radius == 0 && box->line == 0 ? box : nullptr;
}

/// Makes the sprite's bitmap, moved or stretched onto the window's pixels, the source to paint with.
void set_source(cairo_t* cr, const FigureCache::Sprite& sprite) {
    transform(cr, sprite.matrix);
    cairo_set_source_surface(cr, surface_of(sprite.bitmap->image).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
}

/// Adds a rectangle, merged with those it overlaps.
void add_damage(std::vector<Rect>& damage, Rect area) {
    const auto overlaps = [&](const Rect& other) { return !other.intersected(area).empty(); };
    for (auto it = std::ranges::find_if(damage, overlaps); it != damage.end();
         it = std::ranges::find_if(damage, overlaps)) {
        area = area.united(*it);
        damage.erase(it);
    }
    damage.push_back(area);
}

}  // namespace

Screen::Screen(platform::Painter& painter) : painter_(painter) {
    hand_back_huge_blocks();
}

void Screen::resize(const Rect& area, double scale) {
    view_ = platform::Matrix::scaling(scale) * platform::Matrix::translation(-area.left, -area.top);
    image_ = blank_image(
        {static_cast<int>(std::lround(area.width * scale)), static_cast<int>(std::lround(area.height * scale))});
    cache_.emplace(painter_, scale,
                   std::max(smallest_cache, cached_screens * image_.pixels.size() * sizeof(std::uint32_t)));
    stretched_once_.clear();
    fresh_ = true;
}

std::vector<Rect> Screen::update(const platform::DrawList& items, const platform::PaintHints& hints) {
    frame_started_ = std::chrono::steady_clock::now();
    // A frame painted whole behind the curtain, where the game waits anyway, paints all that is coming.
    spare_ms_ = hints.forget_the_rest ? std::numeric_limits<double>::infinity() : spare_ms;
    cache_->next_frame();
    if (hints.forget_the_rest) forget_shown(items, hints.ahead);
    for (const platform::DrawItem& item : hints.ahead) {
        if (!plain_box(item)) cache_->paint_ahead(placed(item));
    }
    std::vector<Stamp> next;
    next.reserve(items.size());
    for (const platform::DrawItem& item : items) {
        if (auto stamp = prepare(item)) next.push_back(std::move(*stamp));
    }
    std::vector<Rect> damage = fresh_ ? std::vector{whole()} : differences(next);
    fresh_ = false;
    shown_ = std::move(next);
    for (const Rect& area : damage) repaint(area);
    return damage;
}

void Screen::forget_shown(const platform::DrawList& items, const platform::DrawList& ahead) {
    // Nothing has been used in this frame yet, so the cache lets go of all it has but what this frame holds: the
    // curtain that hides the change of scene, dearest of all to paint, and whatever else stays on the screen. Without
    // the frame before, this one is painted whole.
    for (const platform::DrawItem& item : items) {
        if (!plain_box(item)) cache_->hold(placed(item));
    }
    for (const platform::DrawItem& item : ahead) {
        if (!plain_box(item)) cache_->hold_ahead(placed(item));
    }
    shown_.clear();
    cache_->forget_unused();
    stretched_once_.clear();
    fresh_ = true;
    hand_back_freed_memory();
}

std::optional<Screen::Stamp> Screen::prepare(const platform::DrawItem& as_staged) {
    const platform::DrawItem item = placed(as_staged);
    const Rect window = item.clip ? snapped(view_.apply(*item.clip)).intersected(whole()) : whole();
    const Rect reach = item.matrix.apply(item.figure->bounds.grown(platform::widest_outline));
    if (!item.matrix.invertible() || reach.intersected(window).empty()) return std::nullopt;

    Stamp stamp{.alpha = item.tint.alpha};
    platform::Hash key;
    if (const platform::Box* box = plain_box(item)) {
        stamp.color = box->fill;
        if (box->fill != 0) stamp.area = snapped(item.matrix.apply(item.figure->bounds));
    } else {
        stamp.sprite = cache_->sprite(item);
        const auto& [bitmap, matrix] = stamp.sprite;
        const Rect own{0, 0, static_cast<double>(bitmap->image.size.width),
                       static_cast<double>(bitmap->image.size.height)};
        if (!own.empty()) stamp.area = only_moves(matrix) ? matrix.apply(own) : snapped(matrix.apply(own).grown(2));
        key.add(bitmap->key, matrix);
    }
    stamp.area = stamp.area.intersected(window);
    if (stamp.area.empty()) return std::nullopt;
    if (stamp.sprite.bitmap && !only_moves(stamp.sprite.matrix)) stamp.stretch = key.add(stamp.area).value();
    stamp.key = key.add(stamp.color, stamp.alpha, stamp.area).value();
    return stamp;
}

std::vector<Rect> Screen::differences(const std::vector<Stamp>& next) const {
    // Stamps that both frames have, in the same order, are unchanged. Every other one is damage.
    std::vector<Rect> damage;
    auto unmatched = shown_.begin();
    const auto skip_to = [&](auto end) {
        for (; unmatched != end; ++unmatched) add_damage(damage, unmatched->area);
    };
    for (const Stamp& stamp : next) {
        const auto twin = std::ranges::find(unmatched, shown_.end(), stamp.key, &Stamp::key);
        if (twin == shown_.end()) {
            add_damage(damage, stamp.area);
        } else {
            skip_to(twin);
            ++unmatched;
        }
    }
    skip_to(shown_.end());
    return damage;
}

void Screen::repaint(const Rect& area) {
    // Cairo fits the places where it samples a stretched bitmap to the box it paints, so a stretch shown whole can be
    // kept and shown again, and one shown in part can't.
    std::vector<std::shared_ptr<const Bitmap>> kept(shown_.size());
    for (std::size_t index = 0; index < shown_.size(); ++index) {
        const Stamp& stamp = shown_[index];
        if (stamp.stretch != 0 && stamp.area.intersected(area) == stamp.area) kept[index] = keep_stretch(stamp);
    }

    // A lowest figure that is opaque and covers the whole area, such as a backdrop, is copied as it is, since nothing
    // beneath it would show: the pixels are those that blending it would give.
    const auto first =
        std::ranges::find_if(shown_, [&](const Stamp& stamp) { return !stamp.area.intersected(area).empty(); });
    const bool covered = first != shown_.end() && first->alpha == 1 && first->sprite.bitmap &&
                         first->sprite.bitmap->opaque && only_moves(first->sprite.matrix) &&
                         first->area.intersected(area) == area;

    const Context context(cairo_create(surface_of(image_).get()));
    cairo_t* cr = context.get();
    clip(cr, area);
    if (!covered) {
        set_color(cr, paper);
        cairo_paint(cr);
    }

    for (std::size_t index = 0; index < shown_.size(); ++index) {
        const Stamp& stamp = shown_[index];
        if (stamp.area.intersected(area).empty()) continue;
        const Saved saved(cr);
        if (covered && &stamp == &*first) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        clip(cr, stamp.area);
        if (const Bitmap* stretch = kept[index].get()) {
            cairo_set_source_surface(cr, surface_of(stretch->image).get(), stamp.area.left + stretch->offset.x,
                                     stamp.area.top + stretch->offset.y);
        } else if (stamp.sprite.bitmap) {
            set_source(cr, stamp.sprite);
        } else {
            set_color(cr, stamp.color);
        }
        cairo_paint_with_alpha(cr, stamp.alpha);
    }
}

std::shared_ptr<const Bitmap> Screen::keep_stretch(const Stamp& stamp) {
    if (auto kept = cache_->stretch(stamp.stretch)) return kept;
    const bool small = stamp.area.width * stamp.area.height <= kept_at_once;
    if (!small && stretched_once_.insert(stamp.stretch).second) return nullptr;
    // Likely to come again: it is stretched onto clear pixels where it stands, by the very same call as when it is
    // shown, and kept. The screen's pixels there are about to be painted afresh.
    const int left = static_cast<int>(stamp.area.left);
    const int width = static_cast<int>(stamp.area.width);
    for (int y = static_cast<int>(stamp.area.top); y < stamp.area.bottom(); ++y) {
        std::fill_n(image_.pixels.begin() + y * image_.size.width + left, width, 0);
    }
    {
        const Context context(cairo_create(surface_of(image_).get()));
        cairo_t* cr = context.get();
        clip(cr, stamp.area);
        set_source(cr, stamp.sprite);
        cairo_paint(cr);
    }
    return cache_->keep_stretch(stamp.stretch, part_of(image_, stamp.area));
}

void Screen::paint_coming(const platform::DrawList& coming) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Whichever frame paints a bitmap, it is the same bitmap: this moves work, and changes no pixel.
    bool painted = false;
    for (const platform::DrawItem& as_staged : coming) {
        const platform::DrawItem item = placed(as_staged);
        const double pixels = plain_box(item) ? 0 : cache_->unpainted_pixels(item);
        if (pixels == 0) continue;
        const auto start = std::chrono::steady_clock::now();
        // The first takes what time is left, however dear it is: it would otherwise make its own frame dearer by as
        // much. Those after it come only if they fit.
        const double spent = Milliseconds(start - frame_started_).count();
        if (spent >= spare_ms_ || (painted && spent + pixels * ms_per_pixel_ > spare_ms_)) return;
        painted = true;
        cache_->paint_coming(item);
        const double took = Milliseconds(std::chrono::steady_clock::now() - start).count();
        ms_per_pixel_ = ms_per_pixel_ == 0 ? took / pixels : (3 * ms_per_pixel_ + took / pixels) / 4;
    }
}

platform::DrawItem Screen::placed(platform::DrawItem item) const {
    item.matrix = view_ * item.matrix;
    return item;
}

Rect Screen::whole() const {
    return {0, 0, static_cast<double>(image_.size.width), static_cast<double>(image_.size.height)};
}

}  // namespace host
