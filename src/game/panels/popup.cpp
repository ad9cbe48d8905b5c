/*
 * Drives a popup along the frames of its clip and lays out popups that may carry an ad. Opening
 * plays from frame 1 until the handler on the open frame stops it; closing plays from the closing
 * frame until the handler on the hidden frame dismisses it. For ads, the layout is described once,
 * decide picks one of the two versions, and start relies on that answer.
 */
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
        // Hidden before the signal goes out, so a listener that opens the popup again is not
        // undone.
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
    // Cleared before the closing frames play, so standing() is false and answers no longer count.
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

AdLayout& AdLayout::frames(stage::Clip& clip, int with_ad, int without_ad) {
    frames_.push_back({&clip, with_ad, without_ad});
    return *this;
}

AdLayout& AdLayout::height(stage::Node& node, std::optional<double> with_ad, std::optional<double> without_ad) {
    // A height left out is read from the node now, so later moves of the node do not change it.
    heights_.push_back({&node, with_ad.value_or(node.y), without_ad.value_or(node.y)});
    return *this;
}

AdLayout& AdLayout::shown_with_ad(stage::Node& node) {
    shown_.push_back({&node, true});
    return *this;
}

AdLayout& AdLayout::shown_without_ad(stage::Node& node) {
    shown_.push_back({&node, false});
    return *this;
}

bool AdLayout::pick() {
    const bool with_ad = main.adManager.sinsaCheck();
    apply(with_ad);
    return with_ad;
}

void AdLayout::apply(bool with_ad) const {
    for (const auto& [clip, frame_with_ad, frame_without_ad] : frames_) {
        clip->stop_at(with_ad ? frame_with_ad : frame_without_ad);
    }
    for (const auto& [node, y_with_ad, y_without_ad] : heights_) node->y = with_ad ? y_with_ad : y_without_ad;
    for (const auto& [node, shown_with_ad] : shown_) node->visible = with_ad == shown_with_ad;
}

void PopupAd::start(bool reloading) {
    const SceneController& scenes = main.sceneController;
    // Until decide has answered true, no ad is started.
    if (!wanted_ || scenes.getStartScene() == nullptr || scenes.getParentScene(placeholder_) == nullptr) return;
    reloading ? slot_._start(&placeholder_) : slot_._start_no_reload(placeholder_);
}

}  // namespace mewcrest
