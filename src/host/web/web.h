#pragma once

#include <vector>

#include "host/web/fetcher.h"
#include "platform/http.h"
#include "platform/web_view.h"
#include "stage/stage.h"

namespace host {

class PageView;

/// The game's requests and web views. The views lie above the stage, so a host sends the finger and the drawing
/// through here. An address without a host fails at the next delivery, without touching the network.
class Web : public platform::Http, public platform::WebViews {
public:
    /// A request or a view. They are served in the order they were made, so that a run can be replayed.
    class Client {
    public:
        explicit Client(Web& web);
        virtual ~Client() = default;
        Client(const Client&) = delete;
        Client& operator=(const Client&) = delete;

    protected:
        Web& web() const { return web_; }
        /// Takes the next step, if it can. True while there is something worth waiting for.
        virtual bool work() = 0;
        /// Tells the game what has happened.
        virtual void deliver() = 0;

    private:
        Web& web_;
        stage::Handle working_;
        stage::Handle delivering_;
    };

    /// `display` is the part of the stage that the screen shows.
    explicit Web(const platform::Rect& display) : display_(display) {}

    /// Hears of every address that the game or a view asks the network for.
    stage::Signal<const std::string&> requested;

    std::unique_ptr<platform::HttpRequest> get(const std::string& url, Callback done) override;
    std::unique_ptr<platform::WebView> create(platform::WebView::Notices notices) override;

    /// Runs the callbacks of what has finished. It never waits.
    void deliver_completions();
    /// Waits for everything under way, except for requests that have stalled.
    void settle();

    /// The screen's pixels to the stage unit, which pages are painted for.
    double scale() const { return scale_; }
    void set_scale(double scale) { scale_ = scale; }

    /// The views on screen, from back to front.
    std::vector<PageView*> views() const;
    bool shows(const PageView& view) const;
    /// The topmost view there, or null.
    PageView* view_at(platform::Point point) const;
    /// The stage with the views above it.
    platform::DrawList draw_over(const stage::Stage& stage) const { return draw_over(stage.draw_list()); }
    /// What the stage shows, `items`, with the views above it.
    platform::DrawList draw_over(platform::DrawList items) const;

    /// A touch belongs to the view it began on, or else to `stage`.
    void press(stage::Stage& stage, platform::Point point);
    void move(stage::Stage& stage, platform::Point point);
    void release(stage::Stage& stage, platform::Point point);
    /// Ends a touch on a view without a tap.
    void drop_touch();

private:
    friend class Download;
    friend class PageView;

    bool work();

    platform::Rect display_;
    double scale_ = 1;
    Fetcher fetcher_;
    stage::Signal<bool&> working_;
    stage::Signal<> delivering_;
    /// Each view is in here for as long as it lives.
    std::vector<PageView*> views_;
};

/// A transfer that the game asked for.
class Download : public Transfer {
public:
    /// How long `Web::settle` waits for a reply.
    static constexpr std::chrono::seconds patience{2};

    Download(Web& web, const std::string& url);

    bool awaited();

private:
    std::optional<RealTime::time_point> stalled_at_;
};

}  // namespace host
