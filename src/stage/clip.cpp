/*
 * Builds a symbol's children once, then poses them anew for each frame the playhead enters. A flat
 * symbol gets no children and shows one ready-made figure per frame instead. Both the tick and a
 * direct jump go through the same entering step, but a jump runs the frame's scripts at once,
 * while the tick only lists the clip so that they can run later.
 */
#include "stage/clip.h"

#include <algorithm>

#include "platform/assets.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/text_field.h"

namespace stage {

Clip::Clip(Stage& stage, std::string_view symbol) : Clip(stage, stage.library().symbol(symbol)) {}

Clip::Clip(Stage& stage, SymbolPtr symbol) : Container(stage), symbol_(std::move(symbol)) {
    if (!symbol_->flat) {
        for (const Element& element : symbol_->elements) add(instances_.emplace_back(make_child(element)));
    }
    // Masks are linked in a second pass, because an element's mask is an index that may point to a
    // later instance.
    for (std::size_t index = 0; index < instances_.size(); ++index) {
        if (const auto mask = symbol_->elements[index].mask) instances_[index]->set_mask(instances_[*mask].get());
    }
    enter(1);
}

NodePtr Clip::make_child(const Element& element) {
    NodePtr node;
    if (element.text_style) {
        const auto field = std::make_shared<TextField>(stage(), *element.text_style);
        field->set_html(element.html);
        node = field;
    } else if (element.shape) {
        node = std::make_shared<Picture>(stage(), element.shape);
    } else if (element.symbol) {
        const ClipPtr clip = stage().library().create(element.symbol);
        if (element.held_frame.rest > 0) clip->stop_at(element.nested_frame(1));
        node = clip;
    } else {
        node = std::make_shared<Container>(stage());
    }
    // Assigns only the Placement part of the node, so this must come before the visibility flags
    // below are narrowed by the element's own.
    static_cast<Placement&>(*node) = element.motion.at(1);
    node->name = element.name;
    node->visible = node->visible && element.visible;
    node->touchable = node->touchable && element.touchable;
    return node;
}

void Clip::on_frame(int frame, std::function<void()> script) {
    require_frame(frame);
    scripts_.emplace(frame, std::move(script));
}

void Clip::remove_at_end() {
    // The script may hold a bare `this`, since the clip owns it and run_scripts keeps the clip
    // alive while it runs.
    on_frame(frame_count(), [this] {
        stop();
        remove();
    });
}

Rect Clip::local_bounds() const {
    return symbol_->bounds ? *symbol_->bounds : Container::local_bounds();
}

platform::FigurePtr Clip::figure() const {
    return symbol_->flat ? symbol_->pose(stage().painter(), frame_) : nullptr;
}

void Clip::foresee(std::vector<ComingPose>& coming, const platform::DrawItem& own) const {
    // Half a second at 24 frames a second: a walk's next few steps.
    constexpr int horizon = 12;
    if (!symbol_->flat || !playing_ || symbol_->frames == 1) return;
    // Starts with the pose on show, so that a frame that looks the same as it, or as one already
    // listed, isn't listed again.
    std::vector<std::uint64_t> known{symbol_->pose(stage().painter(), frame_)->id};
    for (int ahead = 1, frame = frame_; ahead <= horizon; ++ahead) {
        // Frames count from 1 and wrap: of 4 frames, 3 leads to 3 % 4 + 1 = 4, and 4 to 4 % 4 + 1
        // = 1.
        frame = frame % symbol_->frames + 1;
        const platform::FigurePtr& pose = symbol_->pose(stage().painter(), frame);
        if (std::ranges::count(known, pose->id) == 0) {
            known.push_back(pose->id);
            coming.push_back({ahead, {pose, own.matrix, own.tint, own.clip}});
        }
        // The playhead rests there, or a script may send it elsewhere.
        if (std::ranges::binary_search(symbol_->stops, frame) || scripts_.contains(frame)) return;
    }
}

void Clip::advance(std::vector<ClipPtr>& scripted) {
    if (playing_ && symbol_->frames > 1) {
        enter(frame_ % symbol_->frames + 1);
        scripts_due_ = scripts_.contains(frame_);
        // Scripts don't run here, because they may add or remove children while the containers
        // above are still looping over theirs.
        if (scripts_due_) scripted.push_back(std::static_pointer_cast<Clip>(shared_from_this()));
    }
    // Comes after the new frame is entered, so children that have just become present move on too.
    // Nested clips that enter() drives were stopped there and don't step twice.
    Container::advance(scripted);
}

void Clip::require_frame(int frame) const {
    if (frame < 1 || frame > symbol_->frames) {
        throw platform::AssetError("\"" + label() + "\" has no frame " + std::to_string(frame));
    }
}

void Clip::go_to(int frame, bool playing) {
    require_frame(frame);
    // Set before entering, since enter() clears it on a stop frame: play_from onto a stop still
    // rests.
    playing_ = playing;
    enter(frame);
    run_scripts();
}

void Clip::enter(int frame) {
    frame_ = frame;
    if (std::ranges::binary_search(symbol_->stops, frame)) playing_ = false;

    const int posed = symbol_->posed_frame(frame);
    for (std::size_t index = 0; index < instances_.size(); ++index) {
        const Element& element = symbol_->elements[index];
        Node& node = *instances_[index];
        node.present_ = element.present(frame);
        element.motion.drive(node, posed);
        if (element.symbol && (element.sync || element.shares_timeline || element.held_frame.animated())) {
            auto& nested = static_cast<Clip&>(node);
            nested.stop();
            // Uses enter() rather than stop_at(), so the nested clip's own scripts don't run when
            // its parent poses it.
            nested.enter(element.nested_frame(posed));
        }
    }
}

void Clip::run_scripts() {
    scripts_due_ = false;
    const auto [first, last] = scripts_.equal_range(frame_);
    if (first == last) return;
    // A script may drop the last reference to this clip. Unlike shared_from_this(), this gives
    // null rather than throwing when no shared pointer owns the clip yet.
    const NodePtr keep_alive = weak_from_this().lock();
    // Runs copies, as a script may add others or move the playhead, which must not change the set
    // being run.
    std::vector<std::function<void()>> snapshot;
    for (auto entry = first; entry != last; ++entry) snapshot.push_back(entry->second);
    for (const auto& script : snapshot) script();
}

}  // namespace stage
