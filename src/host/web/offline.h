#pragma once

#include "host/completions.h"
#include "platform/http.h"
#include "platform/web_view.h"

namespace host {

/// The network of a game that has no service: every request and every page fails at once, and nothing is sent.
class Offline : public platform::Http, public platform::WebViews {
public:
    explicit Offline(Completions& completions) : completions_(completions) {}

    std::unique_ptr<platform::HttpRequest> get(const std::string& url, Callback done) override;
    std::unique_ptr<platform::WebView> create(platform::WebView::Notices notices) override;

private:
    Completions& completions_;
};

}  // namespace host
