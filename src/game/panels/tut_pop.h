#pragma once

#include "game/uses_main.h"

namespace mewcrest {

/// The tutorial's panel. Pages 1 to 3 are the map's, 4 to 13 the island's. It starts hidden.
///
/// Its next button turns the page. The last page of each talk has the close button instead.
class tutPop : public GameClip {
public:
    /// `on_close` gets the page that the player closed, once the panel is hidden, and plays the scene's own sound.
    explicit tutPop(std::function<void(int page)> on_close);

    /// Brings the panel to the front and opens it on `page`.
    void open(int page);
    bool is_open() const { return visible; }
    /// The page shown last, or 0.
    int page() const { return page_; }

private:
    /// Shows the next lines (serihu).
    void serihu_next(int nextNo);

    stage::Clip& body_ = child<stage::Clip>("_main");
    stage::Container& sheet_ = child<stage::Container>("_main.page");
    stage::Node& next_btn_ = child("_main.next_btn");
    stage::Node& exit_btn_ = child("_main.exit_btn");
    int page_ = 0;
};

/// The tutorial's guiding (yudo) finger. It starts hidden, and lets touches through.
class yudo_1 : public GameClip {
public:
    yudo_1();

    /// Shows it in front of its siblings, turned clockwise by `degrees`. A mirrored finger points to the right.
    void point(stage::Point at, double degrees = 0, bool mirrored = false);
    void hide() { visible = false; }
};

}  // namespace mewcrest
