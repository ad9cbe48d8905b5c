/*
 * Dresses the chosen area and runs its frames. The constructor places the background and obstacles
 * and makes a Visit if a cat is in the area, so the frame code tests visit_ before using it.
 * _start puts the greeting off by a second unless a tutorial has resumed. In play_loop the closing
 * of the greeting's bubble leads to greeting_over, which passes control to the visit.
 */
#include "game/island/shimanai_scene.h"

#include "game/island/visit.h"

namespace mewcrest {
namespace {

constexpr double memo_seconds = 5;

// The result is a whole number: a margin of 90 gives 67.
int footer_drop(const Main& main) {
    return main.margin() * 3 / 4;
}

GameScene::Setup island_setup(const Main& main) {
    return {.symbol = "ShimanaiScene",
            .tune = "main" + std::to_string(main.pro.erabareta),
            .footer_drop = static_cast<double>(footer_drop(main)),
            .bubble_y = 166.1 - main.margin(),
            .bubble_time = main.seconds(1.5)};
}

}  // namespace

ShimanaiScene::ShimanaiScene() : GameScene(island_setup(Main::getInstance())) {
    if (!std::exchange(main.so.data.tutSave1, true)) main.so.flush();
    haikei_tukuru();
    yohaku_move();
    camera.set_enabled(false);
    if (const int cat = pro.areas().cat_in(stageNo)) visit_ = std::make_unique<Visit>(*this, cat);
    for (Ad* slot : {&main.ad_rectan, &main.ad_feed2, &main.ad_feed3, &main.ad_feed4, &main.ad_wide}) {
        slot->_reload_sec_over();
    }
}

ShimanaiScene::~ShimanaiScene() = default;

// Runs while the member camera is being initialised, before visit_ is, so it must not touch visit_
// itself. The callbacks capture the scene and look visit_ up when they are called.
Camera::Rules ShimanaiScene::camera_rules() {
    // The camera is only ever on during a visit.
    return {.share_prefix = pro.tables.erea_nameArr[stageNo] + "で、",
            .viewfinder_start = [this] { return visit_->cat.to_stage(); },
            .subjects = [this](const CollisionBox&) { return Camera::Subjects{visit_->cat.myNumber}; },
            .busy = [this] { return visit_->showing_result(); }};
}

void ShimanaiScene::haikei_tukuru() {
    child<stage::Container>("haikei_matome").add_symbol("stageMC" + std::to_string(stageNo));
    syougai_1_.stop_at(stageNo);
    syougai_2_.stop_at(stageNo);
    syougai_1_.x += start_shift();
    if (stageNo == 5) syougai_1_.y += 25;
    if (stageNo == 7) syougai_1_.y += 45;
}

void ShimanaiScene::yohaku_move() {
    for (const char* part : {"haikei_matome", "move_erea", "syougai_1", "syougai_2", "gohan_coll", "gohan_o", "gohan_s",
                             "gohan_ks", "esa_dame", "gohan_btn", "esa_dummy_1", "esa_dummy_2", "aogu"}) {
        child(part).y += pro.displayDifferHeight / 2;
    }
}

void ShimanaiScene::_start() {
    const bool resumed = visit_ && visit_->start();
    if (!resumed) until_greeting_.start(main.seconds(1));
    camera._start();
    GameScene::_start();
}

void ShimanaiScene::play_loop() {
    if (visit_) visit_->step_cat();
    // All bubbles share hukidasi. Only the close that finds greeting_ set ends the greeting, and
    // it clears the flag, so later bubbles do not end it again.
    if (until_greeting_.step()) {
        greet();
    } else if (hukidasi.step() && std::exchange(greeting_, false)) {
        greeting_over();
    }
    camera.step();
    controls.notebook.step();
    if (visit_) visit_->step();
    if (memo_pop_ != nullptr) memo_pop_->step();
}

void ShimanaiScene::greet() {
    greeting_ = true;
    if (!visit_) return hukidasi.say("ねこはいないようだ･･･", main.seconds(1));
    hukidasi_dasu("ねこがいる･･･");
    visit_->greeting_shown();
}

void ShimanaiScene::greeting_over() {
    if (visit_) {
        visit_->greeting_over();
    } else if (pro.tutEnd) {
        permissions.reach(IslandPermissions::Moment::nobody_here);
        controls.light_up();
    }
}

void ShimanaiScene::note(memoPop::Kind kind, int no) {
    first_use(memo_pop_, footer_drop(main)).tell(kind, no, main.seconds(memo_seconds));
}

// The index of move_erea is read afresh for the second obstacle, since moving the first may have
// shifted it.
void ShimanaiScene::put_cat_behind_obstacles() {
    set_index(syougai_2_, index_of(move_erea));
    set_index(syougai_1_, index_of(move_erea));
}

}  // namespace mewcrest
