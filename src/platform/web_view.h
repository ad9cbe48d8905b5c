#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace platform {

/// A web page laid over the stage. It takes touches before the stage does.
class WebView {
public:
    /// None of these is called from inside a call on the view.
    struct Notices {
        std::function<void()> complete;
        std::function<void()> error;
        /// The page wants to go to `location`. Answering false cancels that.
        std::function<bool(const std::string& location)> location_changing;
    };

    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
    virtual void stop() = 0;
    /// Where the view stands, in stage units. An empty rectangle hides it; its page keeps the size it had.
    virtual void set_viewport(const Rect& viewport) = 0;
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> create(WebView::Notices notices) = 0;
};

}  // namespace platform
