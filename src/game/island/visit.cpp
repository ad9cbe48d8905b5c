/*
 * Runs a visit by reacting to signals and to the cat's own reports. The constructor makes the cat
 * with its panel, fan and meal, and listen connects the dish, camera, registration and notebook.
 * After the greeting an unmet cat goes through registration, while a known one gets every control
 * at once, unless a tutorial directs the course. Buying a food fills serving_, which the hearts,
 * the meal and the clearing of the dish read later. Each frame needs step_cat before step, with
 * the bubble's turn between them.
 */
#include "game/island/visit.h"

#include "game/island/gohan_tabeta.h"
#include "game/island/notes.h"
#include "game/island/shimanai_scene.h"
#include "game/shops/gohan_pop.h"

namespace mewcrest {
namespace {

using Moment = IslandPermissions::Moment;

/// How far to either side of the eating cat its hearts rise.
constexpr double heart_offset = 40;

}  // namespace

// Members are initialised in the order of their declaration: the panel needs the cat's record, and
// the meal takes both cat and panel. The fan's callback reads tutorial_, which is constructed
// later still, so it must not be called before this constructor is done.
Visit::Visit(ShimanaiScene& scene, int no)
    : scene_(scene),
      cat(scene.move_erea.neko_deru<IslandNeko>(
          no, IslandNeko::way_through(scene.move_erea, scene.stageNo, scene.start_shift()),
          static_cast<Watcher&>(*this))),
      status(scene.add_to_world(std::make_shared<nekoHidariue>(cat.record()))),
      fan(scene, scene.stageNo, scene.permissions,
          [this] {
              cat.fanned();
              if (tutorial_) tutorial_->fanned();
          }),
      meal(scene, cat, status, [this](Action gait) { send_off(gait); }),
      registration_(scene, [&scene]() -> name_pop& { return scene.controls.notebook.input_pop(); }) {
    pro.konkaiNeko = no;
    // The food shop is what a visit opens first: its stall, painted now while the curtain is closed, is ready for it.
    main.stage().paint_ahead("gohanPop", Shop::frames.open);
    // From here on the handlers test tutorial_ rather than pro.tutEnd, so a visit begun as a
    // tutorial stays one to its end.
    if (!pro.tutEnd) tutorial_.emplace(scene, *this);
    scene_.dish.show_prompt(true);
    listen();
}

void Visit::listen() {
    on_click(cat, [this] { scene_.controls.syousai_dasu(); });
    main.myClickManager.setDownMeido(cat, 0);

    handles_.push_back(registration_.registered.connect([this] {
        if (pro.tutEnd) scene_.controls.light_up();
    }));
    handles_.push_back(registration_.finished.connect([this] { cat_named(); }));
    handles_.push_back(scene_.controls.notebook.renamed.connect([this](int) { status.show_name(); }));
    handles_.push_back(scene_.dish.tapped.connect([this] { open_shop(); }));
    handles_.push_back(scene_.dish.cleared.connect([this] { fan.put_away(); }));
    handles_.push_back(scene_.camera.mode_changed.connect([this](bool on) { photo_mode_changed(on); }));
    handles_.push_back(scene_.camera.refused.connect([this] {
        if (!cat.record().deai) scene_.camera.hukidasi_camera();
    }));
}

bool Visit::start() {
    // Resuming comes before counting. If it goes through resume_after_meal, that has already
    // called point_kesu for this encounter, and counting first would count it a second time.
    const bool resumed = tutorial_ && tutorial_->resume();
    count_encounter();
    return resumed;
}

void Visit::count_encounter() {
    if (!pro.areas().encounter_pending(scene_.stageNo)) return;
    cat.record().deattakaisu = std::min(cat.record().deattakaisu + 1, max_encounters);
    pro.point_kesu(scene_.stageNo);
}

void Visit::step_cat() {
    cat.set_held(scene_.controls.holding_cat());
    if (tutorial_) tutorial_->step();
    scene_.move_erea.play_loop();
}

void Visit::step() {
    Camera& camera = scene_.camera;
    // An open result switches the camera off, except in photo mode, where the player could
    // otherwise be cut off in the middle of it.
    camera.set_enabled(scene_.permissions.allows(IslandPermissions::Control::camera) && !is_open(gohan_pop_) &&
                       (camera.photo_mode() || !showing_result()));

    if (gohan_pop_ != nullptr) gohan_pop_->play_loop();
    meal.step();
    // The food stays on the dish until the farewell bubble is out of sight. Clearing the flag
    // makes this happen once for each farewell.
    if (neko_nigeta_ && !scene_.hukidasi.visible) {
        neko_nigeta_ = false;
        scene_.dish.esa_suteru(totyu_nigeta_ || serving_.kirai);
    }
    fan.step();
}

bool Visit::showing_result() const {
    return is_open(meal.result());
}

void Visit::greeting_shown() {
    if (cat.record().deai) reveal_territory();
}

void Visit::reveal_territory() {
    if (reveal(cat.record().nawabari, scene_.stageNo)) scene_.note(memoPop::Kind::territory, scene_.stageNo);
}

void Visit::greeting_over() {
    if (tutorial_) return tutorial_->greeting_over();
    if (!cat.record().deai) return discover();
    acquainted_ = true;
    allow_everything();
    status.introduce(cat.record().natsuki);
}

void Visit::discover() {
    registration_.new_dasu_matome(cat.myNumber, cat.to_stage());
}

void Visit::cat_named() {
    acquainted_ = true;
    // The memo comes first, or it would cover the button of the tutorial's panel.
    reveal_territory();
    tutorial_ ? tutorial_->cat_named() : allow_everything();
    status.introduce(cat.record().natsuki);
}

void Visit::allow_everything() {
    scene_.permissions.reach(Moment::acquainted);
    scene_.controls.light_up();
}

void Visit::resume_naming() {
    registration_.resume(cat.myNumber);
}

// Unlike _gohanOku this takes nothing from pro.mono, as the food is restored and not set out anew.
void Visit::resume_with_food(int food) {
    serving_ = serve(pro.tables, cat.myNumber, food);
    scene_.dish.restore(food);
    fan.bring_out();
    status.introduce(0);
}

// The meal reads serving_, so on a resume resume_with_food has to come first.
void Visit::resume_after_meal(stage::Point place) {
    cat.resume_after_meal(place);
    meal.resume(serving_);
    // This is still the encounter that led to the meal.
    pro.point_kesu(scene_.stageNo);
}

void Visit::open_shop() {
    if (scene_.camera.photo_mode()) return;
    if (scene_.dish.food() != 0 || is_open(gohan_pop_)) return refuse();

    // The signals are connected only when the shop is first made. Connecting on each opening would
    // run _gohanOku several times for one purchase and take that many foods from the stock.
    if (gohan_pop_ == nullptr) {
        gohanPop& shop = scene_.first_use(gohan_pop_, scene_, cat.myNumber);
        handles_.push_back(shop.closed.connect([this] { shop_closed(); }));
        handles_.push_back(shop.bought.connect([this](int food) { _gohanOku(food); }));
        if (tutorial_) {
            handles_.push_back(shop.dialog_opened.connect([this](bool ad) { tutorial_->tut_yudo(ad); }));
            handles_.push_back(shop.vanished.connect([this] { tutorial_->shop_gone(); }));
        }
    }
    gohan_pop_->show();
    set_shopping(true);
    scene_.dish.show_prompt(false);
    if (tutorial_) tutorial_->shop_opened();
}

void Visit::set_shopping(bool shopping) {
    scene_.permissions.set_shopping(shopping);
    scene_.controls.update_notebook_look();
}

void Visit::shop_closed() {
    set_shopping(false);
    scene_.dish.repeat_prompt();
}

void Visit::_gohanOku(int food) {
    serving_ = serve(pro.tables, cat.myNumber, food);
    --pro.mono[food_row][food];
    ++pro.esaNum;
    scene_.dish.set_out(food);
    scene_.permissions.reach(Moment::food_set_out);
    fan.bring_out();
    fan.update_look();
}

void Visit::photo_mode_changed(bool on) {
    fan.set_concealed(on);
    scene_.dish.show_prompt(!on && scene_.dish.food() == 0);
    if (on && scene_.hukidasi.is_open()) scene_.hukidasi.close();
    // Before the introduction the panel has no name or fondness to show, and once the cat has gone
    // it must not come back, so it moves only while acquainted_ is set.
    if (acquainted_) on ? status.slide_out() : status.slide_in();
}

void Visit::cat_noticed_food() {
    scene_.hukidasi_dasu(cat.record().name + "が興味を示した");
    scene_.permissions.reach(Moment::cat_noticed_food);
    if (tutorial_) tutorial_->cat_noticed_food();
}

void Visit::cat_grew_restless() {
    scene_.hukidasi_dasu("ねこはそわそわしている");
}

void Visit::cat_ran_off() {
    say_goodbye();
    totyu_nigeta_ = true;
    scene_.permissions.reach(Moment::cat_ran_off);
    // Gives back what _gohanOku took: a stock of 3 falls to 2 when the food is set out and is 3
    // again here. A food that is eaten is not given back.
    ++pro.mono[food_row][serving_.food];
    pro.nige_update(scene_.stageNo);
}

void Visit::cat_began_eating() {
    scene_.dish.begin_meal(scene_.move_erea);
    pro.nige_update(scene_.stageNo);
    pro.nekoWord_now[cat.myNumber][serving_.food] = 1;
    scene_.hukidasi_dasu(pro.tables.nekoWord[cat.myNumber][serving_.food]);
    scene_.permissions.reach(Moment::cat_began_eating);
    fan.put_away();
}

void Visit::cat_took_a_bite() {
    if (serving_.suki) heart_tukuru();
}

void Visit::heart_tukuru() {
    // The number picks both the symbol and the side: 1 adds heart_1_1 at 40 to the right of the
    // cat, 2 adds heart_2_1 at 40 to the left.
    const int side = main.random(1, 2);
    scene_.add_effect("heart_" + std::to_string(side) + "_1",
                      cat.to_stage() + stage::Point{side == 1 ? heart_offset : -heart_offset, 0});
}

void Visit::cat_finished_eating() {
    meal.finish(serving_);
}

void Visit::send_off(Action gait) {
    say_goodbye();
    cat.shima_nige(gait);
}

// Shared by a cat that runs off before eating and one that leaves after its meal. The flag has
// step clear the dish later.
void Visit::say_goodbye() {
    scene_.hukidasi_dasu("何処かに行ってしまった･･･");
    sound("nekonige");
    neko_nigeta_ = true;
}

void Visit::cat_set_off() {
    scene_.put_cat_behind_obstacles();
    // The bubble that says it has gone was raised as it spoke, but it stands beneath whatever the player has open.
    scene_.raise_open_popups();
    scene_.camera.raise_viewfinder();
    scene_.dish.forget_food();
    scene_.permissions.reach(Moment::cat_set_off);
}

void Visit::cat_has_gone() {
    acquainted_ = false;
    scene_.permissions.reach(Moment::cat_gone);
    if (tutorial_) tutorial_->tutLast();
    // In photo mode the panel has already slid out, and playing its exit again would bring it back
    // into view for a moment.
    if (status.visible) status.slide_out();
    // The flag is touched only after a disliked food, so other visits do not use up this one
    // explanation.
    if (serving_.kirai && !std::exchange(pro.kiraiFlag, true)) scene_.add_popup<kiraiPop>().open();
}

}  // namespace mewcrest
