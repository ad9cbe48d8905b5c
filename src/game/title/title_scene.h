#pragma once

#include "game/cats/neko_manager.h"
#include "game/scene.h"
#include "stage/text_field.h"

namespace mewcrest {

/// The first screen: a few of the cats met so far, the count of those tapped, and the way in.
class TitleScene : public Scene {
public:
    TitleScene();

    void _start() override;
    void play_loop() override { move_erea_.play_loop(); }

private:
    /// Decides (kimeru) which cats come: up to three of those met.
    std::vector<int> neko_kimeru() const;
    void let_cats_out(const std::vector<int>& cats);
    void explain_push();
    /// Shows and stores the count of tapped cats.
    void cntUpdate();
    void _start_btn();

    NekoManager& move_erea_ = child<NekoManager>("move_erea");
    stage::Node& pop_gurd_ = child("pop_gurd");
    stage::Node& start_btn_ = child("start_btn");
    stage::TextField& neko_cnt_ = child<stage::TextField>("title_back.move_omake.neko_cnt");
    stage::Handle push_explained_;
};

}  // namespace mewcrest
