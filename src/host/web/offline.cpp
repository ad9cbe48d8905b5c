/*
 * Fails every request and page load through Completions, without looking at the address. get()
 * posts a callback with nullopt, and a view's load() posts its error notice. The handle that
 * post() returns is kept in the request or the view, so it lasts no longer than they do.
 */
#include "host/web/offline.h"

namespace host {
namespace {

struct FailingRequest : platform::HttpRequest {
    explicit FailingRequest(stage::Handle pending) : failure(std::move(pending)) {}

    stage::Handle failure;
};

class FailingView : public platform::WebView {
public:
    FailingView(Completions& completions, Notices notices) : completions_(completions), notices_(std::move(notices)) {}

    // A new load puts its own handle in place of the one before.
    void load(const std::string& /*url*/) override { failure_ = completions_.post(notices_.error); }
    void stop() override { failure_.reset(); }
    void set_viewport(const platform::Rect& /*viewport*/) override {}
    std::string title() const override { return {}; }
    std::string location() const override { return {}; }

private:
    Completions& completions_;
    Notices notices_;
    stage::Handle failure_;
};

}  // namespace

std::unique_ptr<platform::HttpRequest> Offline::get(const std::string& /*url*/, Callback done) {
    return std::make_unique<FailingRequest>(completions_.post([done = std::move(done)] { done(std::nullopt); }));
}

std::unique_ptr<platform::WebView> Offline::create(platform::WebView::Notices notices) {
    return std::make_unique<FailingView>(completions_, std::move(notices));
}

}  // namespace host
