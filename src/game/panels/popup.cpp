#include "game/panels/popup.h"

namespace mewcrest {

Popup::Popup(std::string_view symbol, PopupFrames frames, stage::Point at) : GameClip(symbol), frames_(frames) {
    move_to(at);
    dismiss();
    on_frame(frames.open, [this] {
        stop();
        stood.emit();
    });
    on_frame(frames.hidden, [this] {
        dismiss();
        vanished.emit();
    });
}

void Popup::open() {
    open_ = true;
    visible = true;
    raise();
    play_from(1);
}

void Popup::close() {
    open_ = false;
    play_from(frames_.close);
}

void Popup::dismiss() {
    open_ = false;
    visible = false;
    stop();
}

void Popup::on_answer(stage::Node& button, std::function<void()> action) {
    on_click(button, [this, action = std::move(action)] {
        if (standing()) action();
    });
}

void PopupAd::start(bool reloading) {
    const SceneController& scenes = main.sceneController;
    if (!wanted_ || scenes.getStartScene() == nullptr || scenes.getParentScene(placeholder_) == nullptr) return;
    reloading ? slot_._start(&placeholder_) : slot_._start_no_reload(placeholder_);
}

}  // namespace mewcrest
