/*
 * Serves the game's requests and page views with one fetcher, and places the views above the stage
 * for drawing and touch. Clients hook into two signals: work() steps the fetcher and then lets
 * them advance, and deliver_completions() follows that with their callbacks. settle() repeats
 * work() until no client is busy. A press goes to the topmost view under it or else to the stage,
 * while moves and releases go to both.
 */
#include "host/web/web.h"

#include <algorithm>

#include "host/web/page_view.h"
#include "platform/web_address.h"

namespace host {
namespace {

class Request : public platform::HttpRequest, public Web::Client {
public:
    Request(Web& web, const std::string& url, platform::Http::Callback done)
        : Client(web), download_(std::in_place, web, url), done_(std::move(done)) {}

private:
    // A stalled download no longer counts as busy, but it can still be delivered if its reply
    // comes later.
    bool work() override { return download_ && download_->awaited(); }

    void deliver() override {
        if (!download_ || !download_->done()) return;
        std::optional<Reply> reply = std::move(download_->reply());
        download_.reset();
        // The callback may destroy this request, so the reply and the callback have both been
        // moved out of it and no member is used afterwards. With the download gone, a later
        // delivery does nothing.
        std::exchange(done_, {})(reply && reply->ok() ? std::optional(std::move(reply->body)) : std::nullopt);
    }

    std::optional<Download> download_;
    platform::Http::Callback done_;
};

}  // namespace

Web::Client::Client(Web& web)
    : web_(web),
      working_(web.working_.connect([this](bool& busy) { busy |= work(); })),
      delivering_(web.delivering_.connect([this] { deliver(); })) {}

std::unique_ptr<platform::HttpRequest> Web::get(const std::string& url, Callback done) {
    return std::make_unique<Request>(*this, url, std::move(done));
}

std::unique_ptr<platform::WebView> Web::create(platform::WebView::Notices notices) {
    return std::make_unique<PageView>(*this, std::move(notices));
}

bool Web::work() {
    fetcher_.step();
    bool busy = false;
    working_.emit(busy);
    return busy;
}

void Web::deliver_completions() {
    // Takes in what has arrived since the last step, so that it is delivered in this same call.
    work();
    delivering_.emit();
}

void Web::settle() {
    while (work()) fetcher_.await_activity();
}

std::vector<PageView*> Web::views() const {
    std::vector<PageView*> shown;
    std::ranges::copy_if(views_, std::back_inserter(shown), [this](const PageView* view) { return shows(*view); });
    return shown;
}

bool Web::shows(const PageView& view) const {
    return view.has_page() && !view.viewport().intersected(display_).empty();
}

PageView* Web::view_at(platform::Point point) const {
    // Backwards, because the list runs from back to front and the topmost view must win.
    for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
        if (shows(**view) && (*view)->viewport().contains(point)) return *view;
    }
    return nullptr;
}

platform::DrawList Web::draw_over(platform::DrawList items) const {
    for (const PageView* view : views()) items.push_back(view->draw());
    return items;
}

void Web::press(stage::Stage& stage, platform::Point point) {
    PageView* view = view_at(point);
    view != nullptr ? view->press(point) : stage.press(point);
}

// Whoever was not pressed takes no notice of these two.
void Web::move(stage::Stage& stage, platform::Point point) {
    for (PageView* view : views_) view->move(point);
    stage.move(point);
}

void Web::release(stage::Stage& stage, platform::Point point) {
    for (PageView* view : views_) view->release(point);
    stage.release(point);
}

void Web::drop_touch() {
    for (PageView* view : views_) view->drop_touch();
}

Download::Download(Web& web, const std::string& url) : Transfer(web.fetcher_, url) {
    // Other addresses are not announced, since they do not reach the network.
    if (platform::is_web_address(url)) web.requested.emit(url);
}

bool Download::awaited() {
    if (done()) return false;
    // The clock starts when this is first asked, not when the download is made. Asked first at 10
    // s, it gives up at 12 s, and the limit is not extended after that.
    if (!stalled_at_) stalled_at_ = RealTime::now() + patience;
    return RealTime::now() < *stalled_at_;
}

}  // namespace host
