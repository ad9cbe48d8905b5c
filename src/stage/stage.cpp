/*
 * Drives a display tree from a clock and one finger, and collects what the window has to paint. A
 * tick fires timers and completions, advances the clips, runs the scripts they reached, calls the
 * frame listeners and then lets go of retired objects. Touches go to the picked object and climb
 * through its ancestors. Listeners may change the tree at almost any point, so the code works on
 * copied lists, holds weak references between calls and takes strong ones while it emits.
 */
#include "stage/stage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/clock.h"
#include "platform/painter.h"
#include "stage/clip.h"

namespace stage {
namespace {

// The due time of a one-shot timer that has fired. The next pass of fire_timers drops such an
// entry, and next_due ignores it.
constexpr double never = std::numeric_limits<double>::infinity();

}  // namespace

Rect visible_area(platform::Size screen) {
    // The larger ratio wins, so neither side of the design is cut off. A 1280 by 960 screen gives
    // max(0.5, 1) = 1, hence a width of 1280 and a left edge at -320.
    const double units_per_pixel = std::max(static_cast<double>(design_size.width) / screen.width,
                                            static_cast<double>(design_size.height) / screen.height);
    const double width = screen.width * units_per_pixel;
    const double height = screen.height * units_per_pixel;
    return {(design_size.width - width) / 2, (design_size.height - height) / 2, width, height};
}

Stage::Stage(platform::Platform& platform)
    : platform_(platform), library_(*this, platform.assets), root_(std::make_shared<Container>(*this)) {}

// Empties the tree while all members still exist, because objects that go may call retire() on the
// way.
Stage::~Stage() {
    release_retired();
    root_->remove_children();
    release_retired();
}

Handle Stage::after(double milliseconds, std::function<void()> callback) {
    return start({platform_.clock.counter() + milliseconds, 0, std::move(callback)});
}

Handle Stage::every(double milliseconds, std::function<void()> callback) {
    return start({platform_.clock.counter() + milliseconds, milliseconds, std::move(callback)});
}

// The list keeps just a weak reference, so the returned handle is the timer's owner and dropping
// it cancels the timer.
Handle Stage::start(Timer timer) {
    const auto owned = std::make_shared<Timer>(std::move(timer));
    timers_.push_back(owned);
    return Handle(owned);
}

void Stage::tick() {
    run_due();
    if (frame_rate_ == 0) return;
    std::vector<ClipPtr> scripted;
    root_->advance(scripted);
    // Scripts wait until every clip has moved. An earlier script may have taken a later clip off
    // the display or dealt with its scripts, so both are checked again here.
    for (const ClipPtr& clip : scripted) {
        if (clip->scripts_due_ && clip->on_display()) clip->run_scripts();
    }
    frame_.emit();
    release_retired();
}

void Stage::run_due() {
    fire_timers();
    platform_.deliver_completions();
    release_retired();
}

void Stage::fire_timers() {
    const double now = platform_.clock.counter();
    std::vector<std::pair<double, std::weak_ptr<Timer>>> due;
    // Collects the due timers and prunes dead ones before any callback runs, so callbacks may
    // start timers freely; those wait for the next pass.
    std::erase_if(timers_, [&](const std::weak_ptr<Timer>& entry) {
        const auto timer = entry.lock();
        if (timer && timer->due <= now) due.emplace_back(timer->due, entry);
        return !timer || timer->due == never;
    });
    // Timers due at the same moment keep the order in which they were started.
    std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : due) {
        // An earlier callback may have dropped this handle. The lock also keeps the timer alive if
        // its own callback drops it.
        const auto timer = entry.second.lock();
        if (!timer) continue;
        // A timer that has fallen behind, as after the machine slept, fires once and not in a burst.
        const double next = timer->due + timer->period;
        // With period 100 and due 1000, a pass at 1030 sets 1100 and keeps the rhythm; a pass at
        // 1250 finds 1100 already past and sets 1350.
        timer->due = timer->period == 0 ? never : next > now ? next : now + timer->period;
        timer->callback();
    }
}

std::optional<double> Stage::next_due() const {
    double earliest = never;
    for (const auto& entry : timers_) {
        if (const auto timer = entry.lock()) earliest = std::min(earliest, timer->due);
    }
    return earliest == never ? std::nullopt : std::optional(earliest);
}

void Stage::press(Point position) {
    pointer_ = position;
    finger_down_ = true;
    // The path is taken once and owns its nodes, so the press reaches what was under the finger
    // even if a rollover listener rearranges the display.
    const std::vector<NodePtr> path = under_pointer();
    hover(path);
    bubble(&Node::pressed, path);
}

void Stage::move(Point position) {
    if (!finger_down_) return;
    pointer_ = position;
    const std::vector<NodePtr> path = under_pointer();
    hover(path);
    bubble(&Node::moved, path);
}

void Stage::release(Point position) {
    if (!std::exchange(finger_down_, false)) return;
    pointer_ = position;
    bubble(&Node::released, under_pointer());
    // The finger is gone, which also frees whatever was pressed and then covered or moved away.
    hover({});
}

std::vector<NodePtr> Stage::under_pointer() const {
    std::vector<NodePtr> path;
    for (Node* node = pick(pointer_); node != nullptr; node = node->parent()) path.push_back(node->shared_from_this());
    return path;
}

void Stage::hover(const std::vector<NodePtr>& path) {
    std::vector<NodePtr> before;
    // The new path is stored before any signal goes out, so a listener that causes another hover
    // compares against the current state.
    for (const auto& entry : std::exchange(hovered_, {path.begin(), path.end()})) {
        if (NodePtr node = entry.lock()) before.push_back(std::move(node));
    }
    for (const NodePtr& node : before) {
        if (std::ranges::count(path, node) == 0) node->rolled_out.emit({*node, pointer_});
    }
    // The path runs from the innermost object outwards; walking it backwards tells ancestors of a
    // rollover before their descendants.
    for (auto node = path.rbegin(); node != path.rend(); ++node) {
        if (std::ranges::count(before, *node) == 0) (*node)->rolled_over.emit({**node, pointer_});
    }
}

void Stage::bubble(PointerSignal signal, const std::vector<NodePtr>& path) const {
    // Every ancestor hears about the same innermost object. An empty path never reaches front().
    for (const NodePtr& node : path) ((*node).*signal).emit({*path.front(), pointer_});
}

Stage::Frame Stage::take_frame() {
    // Swapping the hints out hands each request to the window once.
    Frame frame{.items = {}, .hints = std::exchange(hints_, {})};
    std::vector<ComingPose> coming;
    root_->draw(frame.items, {}, &coming);
    std::ranges::stable_sort(coming, {}, &ComingPose::in_frames);
    for (ComingPose& pose : coming) frame.hints.coming.push_back(std::move(pose.item));
    return frame;
}

platform::DrawList Stage::draw_list(Node& node) {
    platform::DrawList list;
    // The walk starts at the parent's place on the stage, so the node need not be drawn through
    // its ancestors.
    node.draw(list, {.matrix = node.parent() != nullptr ? node.parent()->stage_matrix() : Matrix{}});
    return list;
}

void Stage::paint_ahead(Node& node) {
    platform::DrawList items = draw_list(node);
    hints_.ahead.insert(hints_.ahead.end(), std::make_move_iterator(items.begin()),
                        std::make_move_iterator(items.end()));
}

void Stage::paint_ahead(std::string_view symbol, int frame) {
    Clip standing(*this, symbol);
    standing.stop_at(frame);
    paint_ahead(standing);
}

platform::Image Stage::render(Node& node, const Rect& area) const {
    return painter().render(draw_list(node), area, 1);
}

Handle Stage::decode(platform::Bytes png, std::function<void(std::optional<platform::Image>)> done) {
    // Goes through a timer, so dropping the handle before it fires cancels the decoding.
    return after(0, [this, png = std::move(png), done = std::move(done)] { done(painter().decode_png(png)); });
}

// Each round swaps the list out first, so that a destructor calling retire() appends to a fresh
// list and not to the one being cleared.
void Stage::release_retired() {
    // Letting one go may retire others.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

}  // namespace stage
