#pragma once

#include <functional>
#include <map>

#include "stage/container.h"
#include "stage/symbol.h"

namespace stage {

/// An instance of a symbol: its children and a playhead. A new clip plays from frame 1; off the display it rests.
/// The symbol's own children live as long as the clip does, even when they are taken off it.
class Clip : public Container {
public:
    Clip(Stage& stage, std::string_view symbol);
    Clip(Stage& stage, SymbolPtr symbol);

    const Symbol& symbol() const { return *symbol_; }
    int frame() const { return frame_; }
    int frame_count() const { return symbol_->frames; }
    bool playing() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// Going to a frame runs its script, and its stop, at once.
    void play_from(int frame) { go_to(frame, true); }
    void stop_at(int frame) { go_to(frame, false); }

    /// Adds a script that runs whenever the playhead reaches `frame` from now on.
    void on_frame(int frame, std::function<void()> script);
    /// Makes this an effect that takes itself off its parent on its last frame.
    void remove_at_end();

    Rect local_bounds() const override;

private:
    friend class Stage;

    platform::FigurePtr figure() const override;
    void foresee(std::vector<ComingPose>& coming, const platform::DrawItem& own) const override;
    void advance(std::vector<std::shared_ptr<Clip>>& scripted) override;
    std::string label() const override { return symbol_->name.empty() ? name : symbol_->name; }

    NodePtr make_child(const Element& element);
    void require_frame(int frame) const;
    void go_to(int frame, bool playing);
    void enter(int frame);
    void run_scripts();

    SymbolPtr symbol_;
    /// One for each of the symbol's elements.
    std::vector<NodePtr> instances_;
    std::multimap<int, std::function<void()>> scripts_;
    int frame_ = 1;
    bool playing_ = true;
    /// The tick has moved the playhead on to a frame whose scripts have not run yet.
    bool scripts_due_ = false;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace stage
