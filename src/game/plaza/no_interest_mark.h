#pragma once

#include "game/panels/game_scene.h"

namespace mewcrest {

/// The dots over a cat that doesn't care for a toy. They show at most once in three seconds.
class NoInterestMark : private UsesMain {
public:
    NoInterestMark(GameScene& scene, const stage::Node& cat) : scene_(scene), cat_(cat) {}

    /// False when it is too soon after the last time.
    bool show() {
        if (kyoumi_nai_.running()) return false;
        kyoumi_nai_.start(main.seconds(interval_seconds));
        mark_ = scene_.add_effect("no_hannou", above_cat()).weak_from_this();
        return true;
    }
    /// Counts one frame, and keeps the dots over the cat until they have faded.
    void step() {
        kyoumi_nai_.step();
        if (const stage::NodePtr mark = mark_.lock(); mark && mark->parent() != nullptr) mark->move_to(above_cat());
    }

private:
    static constexpr int interval_seconds = 3;

    stage::Point above_cat() const { return {cat_.x, cat_.y - cat_.height() / 2}; }

    GameScene& scene_;
    const stage::Node& cat_;
    std::weak_ptr<stage::Node> mark_;
    /// No interest (kyoumi).
    Countdown kyoumi_nai_;
};

}  // namespace mewcrest
