/*
 * Runs the map's part of the tutorial, in the half that `tutHalf` selects. The first shows pages,
 * then puts out a finger that moves from area 1 to the area popup's next button. The second shows
 * the explanation and, once that is hidden, waits, shows a last word, closes it by timer and ends
 * the tutorial. `step` drives this second chain, in which one countdown leads to the next, so it
 * has to run on every frame.
 */
#include "game/map/map_tutorial.h"

namespace mewcrest {
namespace {

constexpr stage::Point beside_first_area{214.8, 471.25};
constexpr stage::Point beside_next_button{575, 530};
constexpr stage::Point beside_next_button_without_ad{575, 486};
constexpr double turn_to_next_button = 45;
/// The wide banner stays up during the first pages, which stand this much lower for it.
constexpr double room_for_banner = 92;

constexpr double pause_seconds = 0.5;
constexpr double last_word_seconds = 2;

}  // namespace

tutSetumei::tutSetumei(std::function<void()> on_back) : Popup("tutSetumei", frames, {-88, 0}) {
    name = "tut_setumei";
    on_click(child("_main.back_btn"), [this, on_back = std::move(on_back)] {
        close();
        on_back();
    });
}

tutspPop::tutspPop() : Popup("tutspPop", frames, {319.95, 444.4}) {
    constexpr int send_off_frame = 2;
    name = "tutsp_pop";
    touchable = false;
    child<stage::Clip>("_main").stop_at(send_off_frame);
}

MapTutorial::MapTutorial(GameScene& scene, Hooks hooks) : scene_(scene), hooks_(std::move(hooks)) {
    if (first_half()) pro.reset_stock_for_tutorial();
}

void MapTutorial::start() {
    if (pro.tutEnd) return;
    first_half() ? show_pages() : show_explanation();
}

void MapTutorial::show_pages() {
    const auto on_close = [this](int) {
        scene_.first_use(finger_).point(beside_first_area);
        sound("popOff");
    };
    auto& pages = scene_.add_popup<tutPop>(on_close);
    stage::Node& body = pages.child("_main");
    AdLayout().height(body, body.y + room_for_banner, AdLayout::as_drawn).pick();
    pages.open(1);
}

void MapTutorial::point_at_next_button(bool popup_has_ad) {
    // The finger comes out when the pages close, and in the second half not at all.
    if (finger_ == nullptr) return;
    finger_->point(popup_has_ad ? beside_next_button : beside_next_button_without_ad, turn_to_next_button);
}

void MapTutorial::show_explanation() {
    scene_.first_use(explanation_, hooks_.explained).open();
    scene_.stop_wide_banner();
}

void MapTutorial::step() {
    // Tested before the last word is shown, so a countdown started in this frame is first stepped
    // in the next.
    if (until_last_word_closes_.step()) last_word_->close();
    if (until_last_word_.step()) show_last_word();
    if (explanation_ != nullptr && !explanation_->visible) {
        // Clearing the pointer makes this block run once.
        std::exchange(explanation_, nullptr)->remove();
        scene_.ad_modosu();
        until_last_word_.start(main.seconds(pause_seconds));
    }
}

void MapTutorial::show_last_word() {
    scene_.first_use(last_word_).open();
    // The tutorial ends when the closing animation is over, not when the timer runs out.
    last_word_->on_frame(tutspPop::frames.hidden, [this] { tut_End(); });
    until_last_word_closes_.start(main.seconds(last_word_seconds));
}

void MapTutorial::tut_End() {
    // Comes first, so that the roll in the `ended` hook finds the tutorial finished.
    pro.finish_tutorial();
    hooks_.ended();
}

}  // namespace mewcrest
