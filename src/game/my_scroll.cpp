/*
 * Moves a masked container by adding to its y. Touch handlers keep the finger's state and shift
 * the container as events arrive; play_loop, called once a frame, adds the glide or spring while
 * the finger is up, then hides distant rows and sets the bar's knob. min_y_ and max_y_ don't stop
 * a drag: the list can be pulled past either end, and glide brings it back.
 */
#include "game/my_scroll.h"

#include <algorithm>
#include <cmath>

namespace mewcrest {
namespace {

constexpr double drag_threshold = 10;
constexpr double friction = 0.92;
constexpr double slowest_glide = 0.2;
constexpr double spring_share = 1.0 / 8;
constexpr double longest_tap = 200;
constexpr double farthest_tap = 50;

}  // namespace

/// The scroll bar. Its knob stays one knob's height clear of either end of the track.
class MyScroll::DepthManager : private UsesMain {
public:
    DepthManager(MyScroll& list, BarParts parts, Type type)
        : track_(parts.depthBox), knob_(parts.depthBar), type_(type) {
        const stage::Rect track = track_.bounds();
        const stage::Rect knob = knob_.bounds_in(*track_.parent());
        centre_offset_ = knob.center().y - knob_.y;
        top_ = track.top + knob.height;
        // The max keeps the bounds in order on a track shorter than two knobs, as std::clamp needs
        // its lower bound first. A track from 0 to 300 and a knob 20 high give 20 and 280.
        bottom_ = std::max(top_, track.bottom() - knob.height);
        track_.touchable = knob_.touchable = false;
        dragging_ = parts.depthEventArea.moved.connect([this, &list](const stage::PointerEvent& event) {
            // With no room for the knob to travel, the division below would be by zero.
            if (!list.may_drag() || top_ == bottom_) return;
            place_knob(knob_y_for(event.position));
            list.OrderDepth((bottom_ - knob_.y + centre_offset_) / (bottom_ - top_));
        });
    }

    // The knob rises as the value grows: with top_ 100 and bottom_ 300, 1 asks for 100, 0.25 for
    // 250 and 0 for 300.
    void synchroDepth(double percents) { place_knob(bottom_ - (bottom_ - top_) * percents); }

private:
    double knob_y_for(stage::Point finger) const {
        switch (type_) {
            case Type::plain: return finger.y - 110;
            case Type::toy_shop: return finger.y - (220 + main.margin());
            case Type::help: break;
        }
        return track_.to_local(finger).y;
    }

    void place_knob(double y) { knob_.y = std::clamp(y, top_ - centre_offset_, bottom_ - centre_offset_); }

    stage::Node& track_;
    stage::Node& knob_;
    Type type_;
    double centre_offset_ = 0;
    double top_ = 0;
    double bottom_ = 0;
    stage::Handle dragging_;
};

MyScroll::BarParts MyScroll::BarParts::in(const stage::Container& holder) {
    return {holder.child("_depth"), holder.child("_bar"), holder.child("touchArea")};
}

MyScroll::MyScroll(stage::Container& target, std::optional<BarParts> bar, Type type, stage::Node* handlerMC)
    : target_(target), bar_(bar ? std::make_unique<DepthManager>(*this, *bar, type) : nullptr) {
    stage::Node& input = handlerMC != nullptr ? *handlerMC : target;
    using Event = const stage::PointerEvent&;
    listening_.push_back(input.pressed.connect([this](Event event) { press(event.position.y); }));
    listening_.push_back(input.moved.connect([this](Event event) { drag(event.position.y); }));
    listening_.push_back(input.released.connect([this](Event) { finger_ = Finger::up; }));
    listening_.push_back(input.rolled_out.connect([this](Event) { finger_ = Finger::up; }));

    if (const stage::Node* mask = target.mask()) window_ = mask->bounds();
    const stage::Rect content = target.bounds();
    // Here the content's end meets the window's: content 1000 high in a window of 400, with the
    // target at 0, gives -600.
    min_y_ = target.y - content.height + (window_ ? window_->height : 0);
    max_y_ = content.top;
    if (max_y_ < min_y_) min_y_ = max_y_ = 0;
}

// Defined here because unique_ptr needs the complete DepthManager to delete it.
MyScroll::~MyScroll() = default;

void MyScroll::_remove() {
    stop();
    listening_.clear();
    bar_.reset();
}

void MyScroll::play_loop() {
    if (!running_) return;
    if (finger_ == Finger::up) glide();
    hide_distant_rows();
    if (bar_) bar_->synchroDepth(max_y_ > min_y_ ? (target_.y - min_y_) / (max_y_ - min_y_) : 1);
}

bool MyScroll::is_tap(const TouchEvent& click) const {
    return main.counter() - downT_ <= longest_tap && std::abs(click.position.y - mY_) <= farthest_tap;
}

void MyScroll::press(double y) {
    if (finger_ == Finger::down) return;
    finger_ = Finger::down;
    downT_ = main.counter();
    mY_ = finger_y_ = y;
    // Clearing glide_ lets a touch catch a list that is still gliding.
    last_step_ = glide_ = 0;
    spring_ = Spring::none;
}

void MyScroll::drag(double y) {
    if (!may_drag()) return;
    // finger_y_ stays at the press until the drag begins, so small moves add up. After a press at
    // 100, 110.9 truncates to 10 and is no drag yet; 111 starts one and moves the list by all 11.
    if (finger_ == Finger::down && std::abs(std::trunc(finger_y_ - y)) > drag_threshold) finger_ = Finger::dragging;
    if (finger_ != Finger::dragging) return;
    last_step_ = y - std::exchange(finger_y_, y);
    target_.y += last_step_;
    glide_ = last_step_;
}

void MyScroll::glide() {
    double& y = target_.y;
    if (spring_ == Spring::none && (y < min_y_ || y > max_y_)) {
        spring_ = y < min_y_ ? Spring::to_end : Spring::to_start;
        // Taken once, this pull is enough to get home, since its slowing steps could add up to
        // 11.5 times its size. From 80 past the start it is -10, the steps are -9.2, -8.46 and so
        // on, and the check at the end stops the list on the limit.
        glide_ = (std::clamp(y, min_y_, max_y_) - y) * spring_share;
    }
    glide_ *= friction;
    // After a slow drag the pull is taken anew each frame, so the list creeps home and doesn't snap.
    if (std::trunc(last_step_) == 0) spring_ = Spring::none;
    if (std::abs(glide_) < slowest_glide) {
        glide_ = 0;
        spring_ = Spring::none;
    }
    y += glide_;
    if ((spring_ == Spring::to_start && y <= max_y_) || (spring_ == Spring::to_end && y >= min_y_)) {
        y = spring_ == Spring::to_start ? max_y_ : min_y_;
        glide_ = 0;
        spring_ = Spring::none;
    }
}

void MyScroll::hide_distant_rows() {
    if (!window_ || std::exchange(rows_checked_at_, target_.y) == target_.y) return;
    for (const stage::NodePtr& row : target_.children()) {
        const double middle = row->y + target_.y;
        const double height = row->height();
        // The full height leaves half a row to spare: with a window from 0 to 400 and rows 100
        // high, middles from -100 to 500 show.
        row->visible = middle + height >= window_->top && middle - height <= window_->bottom();
    }
}

}  // namespace mewcrest
