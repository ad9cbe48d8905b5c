#pragma once

#include "host/web/rendering.h"
#include "host/web/web.h"

namespace host {

/// A web view: it fetches a page, has it rendered, and shows the result, which a finger can scroll and tap. It runs no
/// scripts. The page it has stays until the next one is ready.
class PageView : public platform::WebView, public Web::Client {
public:
    PageView(Web& web, Notices notices);
    ~PageView() override;

    void load(const std::string& url) override;
    void stop() override;
    void set_viewport(const platform::Rect& viewport) override;
    std::string title() const override { return title_; }
    std::string location() const override { return source_.location; }

    const platform::Rect& viewport() const { return viewport_; }
    bool has_page() const { return figure_ != nullptr; }
    platform::DrawItem draw() const;

    void press(platform::Point point);
    void move(platform::Point point);
    void release(platform::Point point);
    void drop_touch() { touch_.reset(); }

private:
    struct Touch {
        platform::Point start;
        double scroll_at_start = 0;
        bool dragged = false;
    };

    bool work() override;
    void deliver() override;

    PageFormat wanted_format() const { return {size_, web().scale()}; }
    void render(const Reply& source);
    void show(Page page);
    void scroll_to(double top);
    const Link* link_at(platform::Point point) const;

    Notices notices_;
    platform::Rect viewport_;
    /// Of the last viewport that was not empty.
    platform::Size size_ = PageFormat{}.size;

    /// A load goes through both of these. A rendering alone fits the page that is there to a new format.
    std::unique_ptr<Download> download_;
    std::unique_ptr<Rendering> rendering_;
    /// Of the last rendering.
    PageFormat format_;

    Reply source_;
    std::string title_;
    std::vector<Link> links_;
    platform::FigurePtr figure_;
    double scroll_ = 0;

    std::optional<Touch> touch_;
    /// A link that was tapped, and waits for the next delivery.
    std::optional<std::string> tapped_;
};

}  // namespace host
