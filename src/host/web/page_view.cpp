/*
 * Takes a page from address to picture and lets a finger scroll and tap it. load() starts a
 * Download, work() turns its reply into a Rendering, and deliver() takes the finished page, shows
 * it and sends the notices. download_ stays set while its page is rendered, which tells a load
 * from a new rendering of source_. A tap only notes the link, and the next deliver() acts on it.
 */
#include "host/web/page_view.h"

#include <algorithm>
#include <cmath>

#include "platform/hash.h"

namespace host {
namespace {

using platform::Point;
using platform::Rect;

/// A finger that strays further than this is dragging, not tapping.
constexpr double tap_slack = 12;

/// A page's picture is large, so it goes by a serial number and not by a hash of its pixels.
std::uint64_t next_picture_id() {
    static std::uint64_t serial = 0;
    return platform::Hash().add(std::string("web page"), ++serial).value();
}

}  // namespace

PageView::PageView(Web& web, Notices notices) : Client(web), notices_(std::move(notices)) {
    web.views_.push_back(this);
}

PageView::~PageView() {
    std::erase(web().views_, this);
}

void PageView::load(const std::string& url) {
    stop();
    download_ = std::make_unique<Download>(web(), url);
}

// A rendering that is broken off has already set format_, so the size is blanked to make work()
// render the page that stays anew.
void PageView::stop() {
    tapped_.reset();
    download_.reset();
    // The page that stays may be of an older format.
    if (std::exchange(rendering_, nullptr)) format_ = {.size = {}};
}

void PageView::set_viewport(const Rect& viewport) {
    if (viewport != viewport_) touch_.reset();
    viewport_ = viewport;
    if (!viewport.empty()) size_ = {static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
}

platform::DrawItem PageView::draw() const {
    // With the viewport's top at 100 and a scroll of 30, the page's top lies at 70, and the clip
    // hides what is above 100.
    return {.figure = figure_,
            .matrix = platform::Matrix::translation(viewport_.left, viewport_.top - scroll_),
            .clip = viewport_};
}

void PageView::press(Point point) {
    touch_ = Touch{point, scroll_};
}

void PageView::move(Point point) {
    if (!touch_) return;
    const Point way = point - touch_->start;
    // Stays set when the finger comes back, so a drag cannot end as a tap.
    if (std::hypot(way.x, way.y) > tap_slack) touch_->dragged = true;
    // A drag from y 300 to 260 that began at scroll 50 scrolls to 90.
    if (touch_->dragged) scroll_to(touch_->scroll_at_start - way.y);
}

void PageView::release(Point point) {
    move(point);
    const std::optional<Touch> touch = std::exchange(touch_, std::nullopt);
    if (!touch || touch->dragged) return;
    if (const Link* link = link_at(touch->start)) tapped_ = link->url;
}

bool PageView::work() {
    if (rendering_) return !rendering_->done();
    if (download_) {
        if (!download_->reply()) return download_->awaited();
        render(*download_->reply());
    } else if (web().shows(*this) && format_ != wanted_format()) {
        render(source_);
    }
    return rendering_ != nullptr;
}

void PageView::deliver() {
    if (const auto url = std::exchange(tapped_, std::nullopt)) {
        if (notices_.location_changing(*url)) load(*url);
        return;
    }
    const bool broke_off = download_ && download_->done() && !download_->reply();
    if (!broke_off && !(rendering_ && rendering_->done())) return;

    std::optional<Page> page = rendering_ ? std::exchange(rendering_, nullptr)->take() : std::nullopt;
    // Moved out of the member before the notices go out, so a load() made from a notice is not
    // wiped.
    const std::unique_ptr<Download> download = std::move(download_);
    // A failed load leaves the old page with its source and scroll. A new rendering of the same
    // page keeps the scroll too.
    if (page && download) {
        source_ = std::move(*download->reply());
        scroll_ = 0;
        touch_.reset();
    }
    if (page) show(std::move(*page));
    if (download) page ? notices_.complete() : notices_.error();
}

void PageView::render(const Reply& source) {
    format_ = wanted_format();
    rendering_ = std::make_unique<Rendering>(PageOrder{source, format_});
}

void PageView::show(Page page) {
    title_ = std::move(page.title);
    links_ = std::move(page.links);
    // Turns pixels back into units: 1280 pixels at scale 2 are 640 units.
    const Rect area{0, 0, page.picture.size.width / format_.scale, page.picture.size.height / format_.scale};
    const platform::Raster raster{std::make_shared<platform::Image>(std::move(page.picture)), area};
    const std::uint64_t id = next_picture_id();
    const platform::Layer layer{.shape = std::make_shared<platform::Shape>(platform::Shape{raster, id})};
    figure_ = std::make_shared<platform::Figure>(platform::Figure{{layer}, area, id});
    scroll_to(scroll_);
}

void PageView::scroll_to(double top) {
    // Needs figure_. A page 2000 high in a view of 960 scrolls to 1040 at most; a shorter page
    // gives a negative limit, and 0 wins.
    scroll_ = std::max(0.0, std::min(std::round(top), std::floor(figure_->bounds.height - size_.height)));
}

const Link* PageView::link_at(Point point) const {
    const Point in_page = point - Point{viewport_.left, viewport_.top - scroll_};
    // Where areas overlap, the later link in the list wins.
    for (auto link = links_.rbegin(); link != links_.rend(); ++link) {
        if (std::ranges::any_of(link->areas, [&](const Rect& area) { return area.contains(in_page); })) return &*link;
    }
    return nullptr;
}

}  // namespace host
