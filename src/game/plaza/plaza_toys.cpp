/*
 * Keeps the toys on the lawn in step with their slots in the game state, and lets the finger drag
 * them. A press on a toy starts the drag, while moves and releases are heard by the whole scene,
 * so the finger may slip off the toy. Positions reach the slots only in `store`.
 */
#include "game/plaza/plaza_toys.h"

namespace mewcrest {
namespace {

constexpr stage::Point new_toy_spot{250, 400};

}  // namespace

PlazaToys::PlazaToys(stage::Node& scene, NekoManager& layer, std::function<bool()> may_drag)
    : layer_(layer), may_drag_(std::move(may_drag)) {
    MyClickManager& touches = main.myClickManager;
    touches.addEventListener(scene, [this](const TouchEvent&) { _up(); });
    touches.addEventListenerOut(scene, [this](const TouchEvent&) { _up(); });
    touches.addEventListenerMove(scene, [this](const TouchEvent& event) { _move(event.position); });
    touches.setDownMeido(scene, 0);
}

void PlazaToys::_omotyaOku_zenkai() {
    for (PlacedToy& slot : pro.setti_omotya) {
        // Toys that are out already are left alone, so a repeated call adds no doubles.
        if (omotyaObj_.contains(slot.no)) continue;
        put_out(slot.no, {slot.x, slot.y});
        pro.rearm_toy(slot);
    }
}

void PlazaToys::_omotyaOku(int no, int sakuzyoNo) {
    // The slot is claimed first; if that fails, no toy is put out.
    if (!pro.place_toy(no, sakuzyoNo, new_toy_spot)) return refuse();
    put_out(no, new_toy_spot);
    sound("oku");
}

void PlazaToys::remove(int no) {
    // The map holds plain pointers, so the entry has to go along with the toy, or the next `_move`
    // would follow a dangling one.
    const auto entry = omotyaObj_.extract(no);
    if (entry.empty()) return;
    sound("oku");
    layer_.remove_sorted(*entry.mapped());
    pro.setti_omotya.remove(no);
}

void PlazaToys::store() {
    for (PlacedToy& slot : pro.setti_omotya) {
        if (const auto found = omotyaObj_.find(slot.no); found != omotyaObj_.end()) {
            slot.x = found->second->x;
            slot.y = found->second->y;
        }
    }
    pro.store_toys();
}

void PlazaToys::let_go(omotya& toy) {
    // `_up` passes every toy through here, and those that aren't held must keep their picture and
    // sorting as they are.
    if (!toy.held()) return;
    toy.put_down();
    layer_.set_sorted(toy, true);
}

void PlazaToys::put_out(int no, stage::Point at) {
    const auto toy = std::make_shared<omotya>(no, at, [this, no] { _down(no); });
    layer_.add_sorted(toy);
    omotyaObj_[no] = toy.get();
}

void PlazaToys::_down(int no) {
    // Asked only as a drag begins; one under way goes on until the finger lifts.
    if (!may_drag_()) return;
    omotya& toy = *omotyaObj_.at(no);
    toy.pick_up();
    // `follow` raises the toy above the others, so it leaves the sorting until `let_go` puts it
    // back.
    layer_.set_sorted(toy, false);
}

void PlazaToys::_move(stage::Point finger) {
    for (const auto& [no, toy] : omotyaObj_) {
        if (toy->held()) toy->follow(finger);
    }
}

void PlazaToys::_up() {
    for (const auto& [no, toy] : omotyaObj_) let_go(*toy);
}

}  // namespace mewcrest
