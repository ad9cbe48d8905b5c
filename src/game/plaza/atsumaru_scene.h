#pragma once

#include "game/gifts/plaza_floor.h"
#include "game/notebook/notebook_host.h"
#include "game/photo/camera.h"
#include "game/plaza/toy_rules.h"

namespace mewcrest {

class hirobainPop;
class memoPop;
class omiyageSetumei;
class omotyaPop;

/// The plaza, where befriended cats gather (atsumaru) round the player's toys and leave gifts.
class AtsumaruScene : public GameScene {
public:
    AtsumaruScene();

    void _start() override;
    void play_loop() override;
    /// Shows what was dropped while the game was in the background.
    void _active() override { floor_.lay_out_new(); }

private:
    void save() override;

    void let_cats_in();
    void step_greeting();
    void end_greeting();
    void tell_of_toy(int toy);

    void _toy_btn();
    void _album_btn();
    void _back_btn();
    void make_shop();

    bool shopping() const;
    bool explaining() const;
    /// The greeting is over, and neither the gift explanation nor the toy shop is open.
    bool at_leisure() const { return !hukidasideteru_ && !explaining() && !shopping(); }
    /// Greys, hides or shows the buttons and the toy prompt, after any change to what they depend on.
    void show_controls();

    NekoManager& move_erea_ = child<NekoManager>("move_erea");
    stage::Node& toy_btn_ = child("toy_btn");
    /// The call to place a toy.
    stage::Node& omotya_coll_ = child("omotya_coll");

    PlazaCats cats_;
    PlazaToys toys_{*this, move_erea_, [this] { return !camera_.photo_mode(); }};
    PairPlay pairs_{move_erea_, cats_};
    ToyRules toy_rules_{*this, toys_, pairs_};
    PlazaFloor floor_{*this, move_erea_, [this] { return at_leisure(); }};
    NotebookHost notebook_{*this, {.banner_frame = NotebookHost::nearly_shut}};
    Camera camera_;

    omotyaPop* omotya_pop_ = nullptr;
    omiyageSetumei* omiyage_setumei_ = nullptr;
    hirobainPop* hirobain_pop_ = nullptr;
    memoPop* memo_pop_ = nullptr;
    std::vector<stage::Handle> listening_;

    /// The greeting: a second's wait, and then its bubble (hukidasi) is out (deteru) for another.
    Countdown until_greeting_{main.seconds(1)};
    bool hukidasideteru_ = true;
};

}  // namespace mewcrest
