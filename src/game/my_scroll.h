#pragma once

#include <optional>

#include "game/uses_main.h"

namespace mewcrest {

/// Makes a container of rows a list that follows the finger, glides on, and springs back from past its ends.
///
/// Lay the rows out and mask the container first: the list measures both once. Each row's origin is its middle.
class MyScroll : private UsesMain {
public:
    /// How the scroll bar turns the finger's height into the knob's.
    enum class Type { plain = 1, toy_shop, help };

    /// The scroll bar: its track, its knob, and the area in which the finger drags the knob.
    struct BarParts {
        stage::Node& depthBox;
        stage::Node& depthBar;
        stage::Node& depthEventArea;

        /// The children `_depth`, `_bar` and `touchArea`.
        static BarParts in(const stage::Container& holder);
    };

    /// `handlerMC` takes the touches in place of the container.
    explicit MyScroll(stage::Container& target, std::optional<BarParts> bar = {}, Type type = Type::plain,
                      stage::Node* handlerMC = nullptr);
    ~MyScroll();

    void run() { running_ = true; }
    void stop() { running_ = false; }
    /// Lets go of the finger and of the scroll bar for good. The list's end does the same.
    void _remove();
    /// One frame. The list's owner calls it.
    void play_loop();
    /// Jumps to a place in the list: 1 is its start and 0 its end.
    void OrderDepth(double percents) { target_.y = min_y_ + (max_y_ - min_y_) * percents; }

    /// Whether a click on a row was a tap, and not the end of a drag or of a long press.
    bool is_tap(const TouchEvent& click) const;

private:
    class DepthManager;

    enum class Finger { up, down, dragging };
    enum class Spring { none, to_end, to_start };

    /// During the tutorial only the name keyboard scrolls.
    bool may_drag() const { return pro.tutEnd || pro.moziInp; }
    void press(double y);
    void drag(double y);
    void glide();
    void hide_distant_rows();

    stage::Container& target_;
    std::unique_ptr<DepthManager> bar_;
    std::vector<stage::Handle> listening_;
    std::optional<stage::Rect> window_;
    /// The container's y at the list's end, and at its start.
    double min_y_ = 0;
    double max_y_ = 0;
    bool running_ = false;

    Finger finger_ = Finger::up;
    double downT_ = 0;
    double mY_ = 0;
    double finger_y_ = 0;
    double last_step_ = 0;
    double glide_ = 0;
    Spring spring_ = Spring::none;
    double rows_checked_at_ = 0;
};

}  // namespace mewcrest
