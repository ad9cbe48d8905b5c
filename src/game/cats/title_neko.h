#pragma once

#include "game/cats/neko.h"

namespace mewcrest {

/// A cat on the title. It idles until it is tapped, and then runs off.
class TitleNeko : public Neko {
public:
    /// `spot_draw` is which of the spots still free it got, counting from 1. `on_tap` is called at most once.
    TitleNeko(int no, int spot_draw, stage::Point exit, std::function<void()> on_tap);

private:
    void strike_pose(int spot_draw);
    void title_nige(stage::Point exit);
    void step() override;

    bool running_off_ = false;
};

}  // namespace mewcrest
