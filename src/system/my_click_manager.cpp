/*
 * Turns the pointer signals of registered nodes into touch events and changes of brightness. The
 * first listener for a node creates its record, which connects to the node's signals; later ones
 * only fill further handler slots. A press sets the record's `down` flag, and the release or
 * roll-out that follows clears it, so one press ends once. Events then go through `dispatch`,
 * which climbs from the target through its parents and calls those that have a handler of that
 * kind.
 */
#include "system/my_click_manager.h"

#include <utility>
#include <vector>

#include "stage/stage.h"

namespace mewcrest {

/// One registered object.
struct MyClickManager::MyClick {
    stage::Node& obj;
    // Indexed by `TouchEvent::Kind`; an empty slot means that the kind is not handled.
    std::array<Handler, TouchEvent::kind_count> handlers;
    // The connected listeners refer to this record, so their handles are kept in it and end with
    // it.
    std::vector<stage::Handle> watching;
    bool down = false;
    // When false, new presses and clicks are ignored, but a press under way can still end in a
    // roll-out.
    bool enabled = true;
    double pressed_meido = 0;
    double resting_meido = 0;

    bool is_button() const { return handlers[TouchEvent::MY_DOWN] || handlers[TouchEvent::MY_CLICK]; }
};

MyClickManager::MyClickManager(double commonDownMeido) : commonDownMeido_(commonDownMeido) {}

MyClickManager::~MyClickManager() {
    // A handler may own a registered object, whose end would otherwise reach into a map that is being destroyed.
    for (const auto& [obj, entry] : records_) entry->watching.clear();
}

void MyClickManager::addEventListener(stage::Node& obj, Handler click) {
    addEventListenerDownUp(obj, nullptr, std::move(click));
}

void MyClickManager::addEventListenerDown(stage::Node& obj, Handler down) {
    addEventListenerDownUp(obj, std::move(down), nullptr);
}

void MyClickManager::addEventListenerDownUp(stage::Node& obj, Handler down, Handler click) {
    // Both slots are overwritten, so a null argument removes the earlier handler. Move, out and
    // over handlers and the resting brightness stay.
    MyClick& entry = record(obj);
    entry.handlers[TouchEvent::MY_DOWN] = std::move(down);
    entry.handlers[TouchEvent::MY_CLICK] = std::move(click);
    entry.pressed_meido = commonDownMeido_;
}

void MyClickManager::addEventListenerMove(stage::Node& obj, Handler move) {
    record(obj).handlers[TouchEvent::MY_MOVE] = std::move(move);
}

void MyClickManager::addEventListenerOut(stage::Node& obj, Handler out) {
    record(obj).handlers[TouchEvent::MY_OUT] = std::move(out);
}

void MyClickManager::addEventListenerOver(stage::Node& obj, Handler over) {
    record(obj).handlers[TouchEvent::MY_OVER] = std::move(over);
}

void MyClickManager::removeEventListener(stage::Node& obj) {
    // The record dies only after the map is whole again.
    const auto dropped = records_.extract(&obj);
}

void MyClickManager::removeEventListenerAll(const stage::Node& scene) {
    // Collected first, because removing a record while looping over the map would invalidate the
    // iterator. The shared pointers keep the nodes alive even if a dropped handler was the last
    // owner of one.
    std::vector<stage::NodePtr> inside;
    for (const auto& [obj, entry] : records_) {
        if (obj->is_inside(scene)) inside.push_back(obj->shared_from_this());
    }
    for (const stage::NodePtr& obj : inside) removeEventListener(*obj);
}

bool MyClickManager::is_down(stage::Node& obj) const {
    const auto entry = find(obj);
    return entry && entry->down && obj.covers(obj.stage().pointer());
}

bool MyClickManager::is_button(stage::Node& obj) const {
    const auto entry = find(obj);
    return entry && entry->is_button();
}

void MyClickManager::setDefaultMeido(stage::Node& obj, double meido) {
    if (const auto entry = find(obj)) {
        entry->resting_meido = meido;
        // Shown at once, whereas `setDownMeido` only stores a value for the next press.
        meidoChange(obj, meido);
    }
}

void MyClickManager::setDownMeido(stage::Node& obj, double meido) {
    if (const auto entry = find(obj)) entry->pressed_meido = meido;
}

void MyClickManager::setClickFlg(stage::Node& obj, bool clickFlg) {
    if (const auto entry = find(obj)) entry->enabled = clickFlg;
}

std::optional<bool> MyClickManager::getClickFlg(stage::Node& obj) const {
    const auto entry = find(obj);
    // No value means that the object is not registered, which differs from registered but
    // disabled.
    return entry ? std::optional(entry->enabled) : std::nullopt;
}

std::shared_ptr<MyClickManager::MyClick> MyClickManager::find(stage::Node& obj) const {
    const auto found = records_.find(&obj);
    return found != records_.end() ? found->second : nullptr;
}

MyClickManager::MyClick& MyClickManager::record(stage::Node& obj) {
    std::shared_ptr<MyClick>& slot = records_[&obj];
    // An existing record is returned before anything is connected; a second set of connections
    // would report each touch twice.
    if (slot) return *slot;
    slot = std::make_shared<MyClick>(MyClick{obj});

    // The listeners may hold this reference, as the record lives on the heap and does not move
    // when the map changes.
    MyClick& entry = *slot;
    const auto watch = [&](auto& signal, auto listener) { entry.watching.push_back(signal.connect(listener)); };
    using Event = const stage::PointerEvent&;
    watch(obj.pressed, [this, &entry](Event event) { press(entry, event); });
    watch(obj.released, [this, &entry](Event event) { let_go(entry, TouchEvent::MY_CLICK, event.position); });
    watch(obj.rolled_out, [this, &entry](Event event) { let_go(entry, TouchEvent::MY_OUT, event.position); });
    watch(obj.moved, [this, &entry](Event event) {
        if (entry.down && entry.handlers[TouchEvent::MY_MOVE])
            dispatch(TouchEvent::MY_MOVE, event.target, event.position);
    });
    watch(obj.rolled_over, [this, &entry](Event event) {
        if (entry.handlers[TouchEvent::MY_OVER]) dispatch(TouchEvent::MY_OVER, entry.obj, event.position);
    });
    // The map is keyed by address, so the entry must go with the node.
    watch(obj.destroyed, [this, &obj] { removeEventListener(obj); });
    return entry;
}

void MyClickManager::press(MyClick& record, const stage::PointerEvent& event) {
    // An object with only out or over handlers is never pressed.
    if (!record.enabled || !(record.is_button() || record.handlers[TouchEvent::MY_MOVE])) return;
    record.down = true;
    meidoChange(record.obj, record.pressed_meido);
    // Comes last, since the handler may remove this very registration.
    if (record.handlers[TouchEvent::MY_DOWN]) dispatch(TouchEvent::MY_DOWN, record.obj, event.position);
}

void MyClickManager::let_go(MyClick& record, TouchEvent::Kind kind, stage::Point position) {
    // The exchange clears the flag on either ending. After press, roll-out and release, the
    // roll-out takes the flag and the release finds false, so there is no click.
    if (!std::exchange(record.down, false) || !record.is_button()) return;
    // Restored before the check of `enabled`, so an object disabled during its press does not stay
    // darkened.
    meidoChange(record.obj, record.resting_meido);
    if (record.handlers[kind] && (record.enabled || kind == TouchEvent::MY_OUT)) dispatch(kind, record.obj, position);
}

void MyClickManager::dispatch(TouchEvent::Kind kind, stage::Node& target, stage::Point position) const {
    // The whole path is held before the first handler runs, as a handler may detach or release
    // nodes. Records are looked up one by one on the way, so a node that an earlier handler
    // unregistered is passed over.
    std::vector<stage::NodePtr> path;
    for (stage::Node* node = &target; node != nullptr; node = node->parent()) path.push_back(node->shared_from_this());
    for (const stage::NodePtr& node : path) {
        const auto entry = find(*node);
        // A copy, since a handler may replace itself.
        if (const Handler handler = entry ? entry->handlers[kind] : nullptr) handler({kind, target, *node, position});
    }
}

void meidoChange(stage::Node& obj, double lightness) {
    if (obj.alpha != 0) obj.brightness = lightness;
}

}  // namespace mewcrest
