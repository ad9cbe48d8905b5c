/*
 * Keeps one toy's picture, its place under the finger and its readiness for a cat. A toy can be
 * taken only while it is visible and its rest is over; hiding it and starting the rest are left to
 * the rules that call it.
 */
#include "game/plaza/omotya.h"

#include <algorithm>

namespace mewcrest {
namespace {

/// A dragged toy stays up and to the left of the finger, where it can be seen.
constexpr stage::Point finger_offset{50, 50};
constexpr double lawn_top = 280;
constexpr double lawn_bottom = 770;
constexpr double dragged_meido = -0.3;
constexpr double rest_milliseconds = 10'000;

std::string symbol_of(int toy) {
    return "omotya_" + std::to_string(toy);
}

}  // namespace

omotya::omotya(int no, stage::Point at, std::function<void()> on_press)
    : Container(Main::getInstance().stage()), myNumber(no), picture_(add_symbol(symbol_of(no))) {
    name = symbol_of(no);
    move_to(at);
    picture_.stop();
    main.myClickManager.addEventListenerDown(picture_,
                                             [on_press = std::move(on_press)](const TouchEvent&) { on_press(); });
}

void omotya::pick_up() {
    omotya_move_ = true;
    picture_.play();
}

void omotya::follow(stage::Point finger) {
    main.myClickManager.setDefaultMeido(picture_, dragged_meido);
    raise();

    // Half the toy's size is kept inside each edge. With a height of 80 and no margin, y runs from
    // 320 to 730, so a finger at 300 asks for 250 and gets 320.
    const stage::Point wanted = finger - finger_offset;
    const double half_width = width() / 2;
    const double half_height = height() / 2;
    x = std::clamp(wanted.x, half_width - main.side_margin(), Hub::stageWidth + main.side_margin() - half_width);
    y = std::clamp(wanted.y, lawn_top + half_height, lawn_bottom + main.margin() - half_height);
}

void omotya::put_down() {
    omotya_move_ = false;
    // Upright again, rather than frozen in the middle of a wiggle.
    picture_.stop_at(1);
    main.myClickManager.setDefaultMeido(picture_, 0);
}

void omotya::lose_cat(stage::Point at) {
    visible = true;
    move_to(at);
    // Without the rest, the cat that has just left could get straight back in, as it stands on the
    // toy.
    start_rest();
}

// The comparison is strict: a rest begun at 1,000 is over at 11,001, not at 11,000.
bool omotya::takes_cat(double time) const {
    return visible && zenkai_neko_ + rest_milliseconds < time;
}

}  // namespace mewcrest
