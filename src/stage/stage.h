#pragma once

#include <optional>
#include <utility>

#include "platform/bytes.h"
#include "platform/platform.h"
#include "stage/container.h"
#include "stage/library.h"

namespace stage {

/// The stage that everything is laid out on.
inline constexpr platform::Size design_size{640, 960};

/// The part of the stage's plane that a screen shows: the whole design stage, centred, and more where the screen
/// is wider or taller.
Rect visible_area(platform::Size screen);

/// The display list, with the clock that drives it and the finger that touches it. A host feeds it.
class Stage {
public:
    explicit Stage(platform::Platform& platform);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    platform::Platform& platform() const { return platform_; }
    platform::Painter& painter() const { return platform_.painter; }
    Library& library() { return library_; }
    Container& root() const { return *root_; }

    /// The host emits these as the game comes to the front, leaves it, and is about to end.
    Signal<> activate;
    Signal<> deactivate;
    Signal<> exiting;

    /// Frames a second. At 0 there are no frames, but timers still run.
    int frame_rate() const { return frame_rate_; }
    void set_frame_rate(int rate) { frame_rate_ = rate; }

    Handle every_frame(std::function<void()> callback) { return frame_.connect(std::move(callback)); }
    Handle after(double milliseconds, std::function<void()> callback);
    Handle every(double milliseconds, std::function<void()> callback);

    /// One frame: due timers and completions, then every playing clip moves on, then the scripts of the frames just
    /// reached, then the per-frame callbacks.
    void tick();
    /// Only the due timers and completions.
    void run_due();
    /// The clock's counter at which the next timer is due.
    std::optional<double> next_due() const;

    void press(Point position);
    void move(Point position);
    void release(Point position);
    /// Where the finger is, or last was.
    Point pointer() const { return pointer_; }
    /// The object that a press there would land on, or null.
    Node* pick(Point position) const { return root_->pick(position, {}); }

    platform::DrawList draw_list() const { return draw_list(*root_); }
    /// What `node` shows, at its place on the stage.
    static platform::DrawList draw_list(Node& node);
    /// Asks the window to paint what `node` shows now, ahead of its first showing: for what is dear to paint and will
    /// be wanted at once, such as a popup, while the game waits anyway behind the curtain. `node` need not be on the
    /// display; the window takes only the figures' looks, not their places.
    void paint_ahead(Node& node);
    /// The same for a new clip of `symbol`, as it stands on `frame`: a popup that is not made yet, fully open.
    void paint_ahead(std::string_view symbol, int frame);
    /// Tells the window that what it showed before is gone for a while, so that it can let go of its bitmaps. What was
    /// asked ahead before is gone with it: a game that ticks without drawing never piles requests up.
    void forget_paint() { hints_ = {.ahead = {}, .forget_the_rest = true}; }
    /// A frame for the window: what the stage shows, what has been asked of the window since the last one, and the
    /// poses that the playing clips come to next, all from one walk over the display.
    struct Frame {
        platform::DrawList items;
        platform::PaintHints hints;
    };
    Frame take_frame();
    /// What `node` shows inside `area` of the stage, at one pixel to the unit.
    platform::Image render(Node& node, const Rect& area) const;
    /// Decodes a PNG after this call has returned. `done` gets nothing when it is damaged.
    Handle decode(platform::Bytes png, std::function<void(std::optional<platform::Image>)> done);

    /// Keeps a removed object alive until the running tick or touch is over.
    void retire(NodePtr node) { retired_.push_back(std::move(node)); }
    void release_retired();

private:
    struct Timer {
        double due = 0;
        /// 0 for a timer that fires once.
        double period = 0;
        std::function<void()> callback;
    };
    using PointerSignal = Signal<const PointerEvent&> Node::*;

    Handle start(Timer timer);
    void fire_timers();
    /// The object under the finger, followed by its ancestors.
    std::vector<NodePtr> under_pointer() const;
    void hover(const std::vector<NodePtr>& path);
    void bubble(PointerSignal signal, const std::vector<NodePtr>& path) const;

    platform::Platform& platform_;
    Library library_;
    int frame_rate_ = 24;
    Signal<> frame_;
    std::vector<std::weak_ptr<Timer>> timers_;
    Point pointer_;
    bool finger_down_ = false;
    std::vector<std::weak_ptr<Node>> hovered_;
    std::vector<NodePtr> retired_;
    platform::PaintHints hints_;
    std::shared_ptr<Container> root_;
};

}  // namespace stage
