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
/// How long a frame that shows only the curtain may spend painting what waits behind it: more than half a frame, since
/// nothing else moves.
constexpr double covered_spare_ms = 1000.0 / 24 * 0.6;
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

/// Takes `hole` out of the rectangles, which stay apart from each other.
void cut(std::vector<Rect>& parts, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& part : parts) {
        const Rect common = part.intersected(hole);
        if (common.empty()) {
            left.push_back(part);
            continue;
        }
        // What lies above the hole, below it, and beside it on either side.
        for (const Rect& piece : {Rect{part.left, part.top, part.width, common.top - part.top},
                                  Rect{part.left, common.bottom(), part.width, part.bottom() - common.bottom()},
                                  Rect{part.left, common.top, common.left - part.left, common.height},
                                  Rect{common.right(), common.top, part.right() - common.right(), common.height}}) {
            if (!piece.empty()) left.push_back(piece);
        }
    }
    parts = std::move(left);
}

/// The whole pixels that lie wholly inside the rectangle.
Rect inside_pixels(const Rect& r) {
    const double left = std::ceil(r.left);
    const double top = std::ceil(r.top);
    return {left, top, std::max(0.0, std::floor(r.right()) - left), std::max(0.0, std::floor(r.bottom()) - top)};
}

/// The whole pixels that the rectangle touches.
Rect outside_pixels(const Rect& r) {
    const double left = std::floor(r.left);
    const double top = std::floor(r.top);
    return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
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

Screen::Screen(platform::Painter& painter, BitmapFiles* files, unsigned workers)
    : painter_(painter), files_(files), workers_(workers > 0 ? std::make_unique<PaintWorkers>(workers) : nullptr) {
    hand_back_huge_blocks();
}

void Screen::resize(const Rect& area, double scale) {
    view_ = platform::Matrix::scaling(scale) * platform::Matrix::translation(-area.left, -area.top);
    image_ = blank_image(
        {static_cast<int>(std::lround(area.width * scale)), static_cast<int>(std::lround(area.height * scale))});
    cache_.emplace(painter_, scale,
                   std::max(smallest_cache, cached_screens * image_.pixels.size() * sizeof(std::uint32_t)),
                   workers_.get(), files_);
    stretched_once_.clear();
    fresh_ = true;
}

std::vector<Rect> Screen::update(const platform::DrawList& items, const platform::PaintHints& hints,
                                 std::chrono::steady_clock::time_point began) {
    frame_began_ = began;
    update_began_ = std::chrono::steady_clock::now();
    cache_->next_frame();
    cache_->collect();
    painted_afresh_ = hints.forget_the_rest;
    if (hints.forget_the_rest) forget_shown(items, hints.ahead);

    // From the top down. Beneath opaque figures that hide the whole window, such as the curtain over a change of
    // scene, bitmaps wait to be painted in the time that frames have to spare, rather than all in one frame.
    std::vector<Stamp> next;
    next.reserve(items.size());
    std::vector<Rect> uncovered{whole()};
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto stamp = prepare(*item, uncovered.empty());
        if (!stamp) continue;
        stamp->hidden = uncovered.empty();
        if (hides(*stamp)) cut(uncovered, opaque_pixels(*stamp));
        next.push_back(std::move(*stamp));
    }
    std::ranges::reverse(next);
    const bool was_covered = covered_;
    covered_ = uncovered.empty();
    for (const platform::DrawItem& item : hints.ahead) {
        if (plain_box(item)) continue;
        if (auto waiting = cache_->paint_ahead(placed(item), covered_)) ahead_waiting_.push_back(*waiting);
    }
    // While the curtain hides everything, the pixels are the curtain's however much is repainted. The first frame that
    // shows more follows the one before as it would be with every bitmap painted, so it shows what it would have.
    if (covered_) {
        paint_apart(next);
    } else {
        finish_waiting();
    }

    std::vector<Rect> damage = fresh_ ? std::vector{whole()} : differences(next, was_covered && covered_);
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
    ahead_waiting_.clear();
    cache_->forget_unused();
    stretched_once_.clear();
    fresh_ = true;
    hand_back_freed_memory();
}

std::optional<Screen::Stamp> Screen::prepare(const platform::DrawItem& as_staged, bool may_wait) {
    const platform::DrawItem item = placed(as_staged);
    const Rect window = item.clip ? snapped(view_.apply(*item.clip)).intersected(whole()) : whole();
    const Rect reach = item.matrix.apply(item.figure->bounds.grown(platform::widest_outline));
    if (!item.matrix.invertible() || reach.intersected(window).empty()) return std::nullopt;

    Stamp stamp{.alpha = item.tint.alpha, .window = window};
    if (const platform::Box* box = plain_box(item)) {
        stamp.color = box->fill;
        if (box->fill != 0) stamp.area = snapped(item.matrix.apply(item.figure->bounds));
    } else {
        stamp.sprite = cache_->sprite(item, may_wait);
    }
    if (!settle(stamp)) return std::nullopt;
    return stamp;
}

bool Screen::settle(Stamp& stamp) {
    platform::Hash key;
    const auto& [bitmap, matrix, waiting] = stamp.sprite;
    if (bitmap || waiting) {
        // A waiting bitmap is not trimmed yet, so it is placed as painted, and told apart by what it is painted from.
        const Rect own = bitmap ? Rect{0, 0, static_cast<double>(bitmap->image.size.width),
                                       static_cast<double>(bitmap->image.size.height)}
                                : Rect{0, 0, waiting->area.width, waiting->area.height};
        stamp.area = own.empty()          ? Rect{}
                     : only_moves(matrix) ? matrix.apply(own)
                                          : snapped(matrix.apply(own).grown(2));
        key.add(bitmap ? bitmap->key : waiting->key, matrix);
    }
    stamp.area = stamp.area.intersected(stamp.window);
    if (stamp.area.empty()) return false;
    if (bitmap && !only_moves(matrix)) stamp.stretch = key.add(stamp.area).value();
    stamp.key = key.add(stamp.color, stamp.alpha, stamp.area).value();
    return true;
}

bool Screen::opaque_bitmap(const Stamp& stamp) {
    const Bitmap* bitmap = stamp.sprite.bitmap.get();
    return stamp.alpha == 1 && bitmap != nullptr && bitmap->opaque && only_moves(stamp.sprite.matrix);
}

bool Screen::on_whole_pixels(const Stamp& stamp) {
    const platform::Matrix& m = stamp.sprite.matrix;
    return !stamp.sprite.bitmap || (only_moves(m) && m.tx == std::round(m.tx) && m.ty == std::round(m.ty));
}

bool Screen::copied(const Stamp& stamp) {
    return opaque_bitmap(stamp) && on_whole_pixels(stamp);
}

bool Screen::hides(const Stamp& stamp) {
    if (stamp.sprite.waiting) return false;
    if (stamp.sprite.bitmap) return opaque_bitmap(stamp);
    return stamp.alpha == 1 && (stamp.color & 0xFFU) == 0xFFU;
}

Rect Screen::opaque_pixels(const Stamp& stamp) {
    // Off whole pixels, a bitmap is sampled from its neighbours too, and its edges blend with what lies beneath.
    const Rect inside = inside_pixels(stamp.area);
    if (!stamp.sprite.bitmap || copied(stamp)) return inside;
    return inside.grown(-1).intersected(inside);
}

void Screen::finish(Stamp& stamp) {
    stamp.sprite = cache_->finish(*stamp.sprite.waiting);
    settle(stamp);
}

void Screen::let_go_of_untouched() {
    std::erase_if(shown_, [](const Stamp& stamp) { return stamp.area.empty(); });
}

void Screen::paint_apart(const std::vector<Stamp>& stamps) {
    // The largest first, so that the one dear backdrop does not come last.
    std::vector<const FigureCache::Waiting*> waiting;
    for (const Stamp& stamp : stamps) {
        if (stamp.sprite.waiting) waiting.push_back(&*stamp.sprite.waiting);
    }
    for (const FigureCache::Waiting& ahead : ahead_waiting_) waiting.push_back(&ahead);
    const auto pixels = [](const FigureCache::Waiting* one) { return one->area.width * one->area.height; };
    std::ranges::stable_sort(waiting, std::ranges::greater{}, pixels);
    for (const FigureCache::Waiting* one : waiting) cache_->paint_apart(*one);
}

void Screen::finish_waiting() {
    for (Stamp& stamp : shown_) {
        if (stamp.sprite.waiting) finish(stamp);
    }
    let_go_of_untouched();
}

std::vector<Rect> Screen::differences(const std::vector<Stamp>& next, bool both_covered) const {
    // Stamps that both frames have, in the same order, are unchanged. Every other one is damage, but for those hidden
    // in both frames, which come first: a scene made or finished behind the curtain changes no pixel.
    const auto shows = [both_covered](const Stamp& stamp) { return !both_covered || !stamp.hidden; };
    std::vector<Rect> damage;
    auto unmatched = std::ranges::find_if(shown_, shows);
    const auto skip_to = [&](auto end) {
        for (; unmatched != end; ++unmatched) add_damage(damage, unmatched->area);
    };
    for (auto stamp = std::ranges::find_if(next, shows); stamp != next.end(); ++stamp) {
        const auto twin = std::ranges::find(unmatched, shown_.end(), stamp->key, &Stamp::key);
        if (twin == shown_.end()) {
            add_damage(damage, stamp->area);
        } else {
            skip_to(twin);
            ++unmatched;
        }
    }
    skip_to(shown_.end());
    return damage;
}

std::vector<std::vector<Rect>> Screen::showing(const Rect& area, std::vector<Rect>& open) const {
    // From the top down: one beneath opaque figures, such as the scene behind the curtain as it closes, is not painted
    // at all, and one partly beneath them only where it shows. Where the area's edges cut pixels in part, those pixels
    // blend with what each stamp leaves, so all of them are painted there.
    std::vector<std::vector<Rect>> parts(shown_.size());
    open = {area};
    const Rect inner = inside_pixels(area);
    for (std::size_t index = shown_.size(); index-- > 0;) {
        const Stamp& stamp = shown_[index];
        // One that waits for its bitmap lies behind the curtain.
        if (stamp.sprite.waiting) continue;
        for (const Rect& piece : open) {
            const Rect common = piece.intersected(stamp.area);
            if (!common.empty()) parts[index].push_back(outside_pixels(common));
        }
        if (!parts[index].empty() && hides(stamp)) cut(open, opaque_pixels(stamp).intersected(inner));
    }
    return parts;
}

void Screen::repaint(const Rect& area) {
    std::vector<Rect> open;
    const std::vector<std::vector<Rect>> shows = showing(area, open);

    // Cairo fits the places where it samples a stretched bitmap to the box it paints, so a stretch shown whole can be
    // kept and shown again, and one shown in part can't.
    std::vector<std::shared_ptr<const Bitmap>> kept(shown_.size());
    for (std::size_t index = 0; index < shown_.size(); ++index) {
        const Stamp& stamp = shown_[index];
        if (stamp.stretch != 0 && !shows[index].empty() && stamp.area.intersected(area) == stamp.area) {
            kept[index] = keep_stretch(stamp);
        }
    }

    // A lowest figure that is opaque and covers the whole area, such as a backdrop, is copied as it is, since nothing
    // beneath it would show: the pixels are those that blending it would give.
    const auto first =
        std::ranges::find_if(shown_, [&](const Stamp& stamp) { return !stamp.area.intersected(area).empty(); });
    const bool covered = first != shown_.end() && opaque_bitmap(*first) && first->area.intersected(area) == area;

    const Context context(cairo_create(surface_of(image_).get()));
    cairo_t* cr = context.get();
    clip(cr, area);
    if (!covered && !open.empty()) {
        const Saved saved(cr);
        clip(cr, open);
        set_color(cr, paper);
        cairo_paint(cr);
    }

    for (std::size_t index = 0; index < shown_.size(); ++index) {
        const Stamp& stamp = shown_[index];
        if (shows[index].empty()) continue;
        const Saved saved(cr);
        if ((covered && &stamp == &*first) || copied(stamp)) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        }
        clip(cr, stamp.area);
        // Where a bitmap is stretched or lies off whole pixels, the places it is sampled at follow the box painted.
        if (on_whole_pixels(stamp)) clip(cr, shows[index]);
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

void Screen::paint_in_spare_time(const platform::DrawList& coming) {
    // Whichever frame or thread paints a bitmap, it is the same bitmap: this moves work, and changes no pixel.
    // A frame painted whole, once what was shown before is gone, is dear anyway and paints all that is coming; one
    // that shows only the curtain has the frames that it stands closed for it.
    spare_ms_ = covered_ ? covered_spare_ms : painted_afresh_ ? std::numeric_limits<double>::infinity() : spare_ms;
    painted_in_spare_time_ = false;
    cache_->collect();
    // What waits behind the curtain comes first, from the back, as the backdrop shows first when the curtain opens;
    // what the workers have painted is taken in whatever the time.
    bool time_left = true;
    const auto paint = [&](const FigureCache::Waiting& waiting, const auto& work) {
        if (cache_->being_painted(waiting)) return false;
        if (!cache_->at_hand(waiting)) {
            time_left = time_left && paint_if_time(waiting.area.width * waiting.area.height, work);
            return time_left;
        }
        work();
        return true;
    };
    for (Stamp& stamp : shown_) {
        if (stamp.sprite.waiting) paint(*stamp.sprite.waiting, [&] { finish(stamp); });
    }
    let_go_of_untouched();
    std::erase_if(ahead_waiting_, [&](const FigureCache::Waiting& waiting) {
        return paint(waiting, [&] { cache_->finish(waiting); });
    });
    for (const platform::DrawItem& as_staged : coming) {
        const platform::DrawItem item = placed(as_staged);
        const double pixels = plain_box(item) ? 0 : cache_->unpainted_pixels(item);
        if (pixels > 0 && !paint_if_time(pixels, [&] { cache_->paint_coming(item); })) return;
    }
}

template <typename Paint>
bool Screen::paint_if_time(double pixels, Paint&& paint) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto start = std::chrono::steady_clock::now();
    // The first takes what time is left, however dear it is: it would otherwise make a later frame dearer by as much.
    // Behind the curtain the game's tick counts too, as it may have made a whole scene; else the frame's own painting.
    const double spent = Milliseconds(start - (covered_ ? frame_began_ : update_began_)).count();
    if (spent >= spare_ms_ || (painted_in_spare_time_ && spent + pixels * ms_per_pixel_ > spare_ms_)) return false;
    painted_in_spare_time_ = true;
    paint();
    const double took = Milliseconds(std::chrono::steady_clock::now() - start).count();
    ms_per_pixel_ = ms_per_pixel_ == 0 ? took / pixels : (3 * ms_per_pixel_ + took / pixels) / 4;
    return true;
}

platform::DrawItem Screen::placed(platform::DrawItem item) const {
    item.matrix = view_ * item.matrix;
    return item;
}

Rect Screen::whole() const {
    return {0, 0, static_cast<double>(image_.size.width), static_cast<double>(image_.size.height)};
}

}  // namespace host
