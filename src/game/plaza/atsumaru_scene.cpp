/*
 * Runs the plaza from the greeting to the way out, by wiring the toys, cats, gifts, camera,
 * notebook and popups to one another. `_start` fills the place and `play_loop` then steps each
 * part once a frame. The parts report back through signals, whose handlers change the state and
 * end in `show_controls`, which works out the buttons afresh. Popups are made on first need, so
 * their pointers are null until then.
 */
#include "game/plaza/atsumaru_scene.h"

#include <algorithm>

#include "game/gifts/omiyage_setumei.h"
#include "game/panels/hirobain_pop.h"
#include "game/panels/memo_pop.h"
#include "game/plaza/plaza_photo.h"
#include "game/shops/omotya_pop.h"
#include "lib/chance.h"

namespace mewcrest {
namespace {

/// The chance that something new has been dropped when the player comes in.
constexpr int drop_percent = 50;
constexpr int memo_seconds = 3;

GameScene::Setup plaza_setup(Main& main) {
    return {.symbol = "AtsumaruScene",
            .tune = "hiroba",
            .wide_banner = &main.ad_wide2,
            .footer_drop = static_cast<double>(main.margin()),
            .bubble_y = 298.1,
            .bubble_time = main.seconds(1)};
}

}  // namespace

// `cats_` is still empty here, but the camera's rules keep a reference to it and see the cats that
// `let_cats_in` adds later.
AtsumaruScene::AtsumaruScene() : GameScene(plaza_setup(Main::getInstance())), camera_(*this, plaza_photo_rules(cats_)) {
    for (Ad* slot : {&main.ad_wide2, &main.ad_feed, &main.ad_rectan, &main.ad_rectan_300, &main.ad_feed4}) {
        slot->_reload_sec_over();
    }
    toy_btn_.y += main.margin();
    omotya_coll_.y += main.margin();

    on_click(toy_btn_, [this] { _toy_btn(); });
    on_click(hudder.album_btn, [this] { _album_btn(); });
    on_click(hudder.back_btn(), [this] { _back_btn(); });
    listening_.push_back(camera_.mode_changed.connect([this](bool) { show_controls(); }));
    listening_.push_back(toy_rules_.discovered.connect([this](int toy) { tell_of_toy(toy); }));
    // Held back while the notebook, the shop or the gift explanation is open.
    settei_te.on_frame(nekonoTe::top_clear_frame, [this] {
        if (!notebook_.is_open() && !shopping() && !explaining()) ad_modosu();
    });
    // The greeting flag starts out true and there are no cats yet, so this greys the three buttons
    // and disables the camera.
    show_controls();
}

void AtsumaruScene::_start() {
    GameScene::_start();
    on_click(hedder.settei_btn, [this] { open_settings(); });
    on_click(hedder.osusume_btn, [this] { open_app_wall(); });
    camera_._start();

    // Drawn before the floor is laid out, so that a new item is already in the game state by then.
    if (percent_draw(pro.random, drop_percent)) pro.drop_item();
    toys_._omotyaOku_zenkai();
    floor_.lay_out();
    let_cats_in();
    // Needed a second time, since the camera depends on whether any cats came in.
    show_controls();
}

// The cats' layer goes first, and the toy rules before the pairs: a cat that takes to a toy leaves
// its pair play before new pairs are looked for.
void AtsumaruScene::play_loop() {
    move_erea_.play_loop();
    step_greeting();
    toy_rules_.step();
    pairs_.step();
    if (omotya_pop_ != nullptr) omotya_pop_->play_loop();
    notebook_.step();
    if (memo_pop_ != nullptr) memo_pop_->step();
    camera_.step();
}

// The toys' places must be in the record before the base class saves, as `store` does not flush
// them.
void AtsumaruScene::save() {
    toys_.store();
    GameScene::save();
}

// The order of the visitors carries over to `cats_` and to the toy rules, where the earlier cat
// wins a toy that two reach at once.
void AtsumaruScene::let_cats_in() {
    const OneBased<stage::Point> spots = move_erea_.maxT(NekoManager::plaza);
    for (Visitor& visitor : pro.deruArr) {
        // A stay counts from when the player first sees the cat.
        if (!std::exchange(visitor.flag, true)) visitor.time = main.now();
        PlazaNeko& cat = move_erea_.neko_deru<PlazaNeko>(visitor.no, spots);
        cats_.push_back(&cat);
        toy_rules_.add(cat);
    }
}

// `hukidasideteru_` is true from the start, so it covers the wait as well as the bubble. The
// bubble is stepped on the left of the `&&`, and so keeps running after the greeting; the flag on
// the right stops later bubbles from ending the greeting again.
void AtsumaruScene::step_greeting() {
    if (until_greeting_.step()) {
        hukidasi_dasu(cats_.empty() ? "ねこはいないようだ" : "ねこが集まっている");
    } else if (hukidasi.step() && hukidasideteru_) {
        end_greeting();
    }
}

void AtsumaruScene::end_greeting() {
    hukidasideteru_ = false;
    // First, since it never closes and would hide the other explanation's picture.
    if (std::ranges::none_of(pro.neko, [](const CatRecord& cat) { return cat.deai && cat.fully_fond(); })) {
        add_popup<setumeiH>().open();
    }
    if (!main.so.data.omiyage_dasita) {
        first_use(omiyage_setumei_, *this).show();
        listening_.push_back(omiyage_setumei_->closed.connect([this] { show_controls(); }));
    }
    // If the gift explanation has just opened, the album and back buttons stay greyed until its
    // `closed` signal brings us here again.
    show_controls();
}

// Reached from inside `toy_rules_.step()`, so `memo_pop_` can be set halfway through a frame.
// `play_loop` tests it only after that.
void AtsumaruScene::tell_of_toy(int toy) {
    sound("popOn");
    first_use(memo_pop_, main.margin()).tell(memoPop::Kind::toy, toy, main.seconds(memo_seconds));
    // The cats play on behind an open popup, and their news must not cover it.
    popups().set_index(*memo_pop_, 0);
}

void AtsumaruScene::_toy_btn() {
    if (!at_leisure()) return refuse();
    if (omotya_pop_ == nullptr) make_shop();
    omotya_pop_->show();
    show_controls();
}

// With the shop in view a press is ignored without a refusal; in the other busy states it is
// refused.
void AtsumaruScene::_album_btn() {
    if (omotya_pop_ != nullptr && omotya_pop_->visible) return;
    if (!at_leisure()) return refuse();
    notebook_.open();
}

// Unlike the other two buttons, this one works while the shop is open.
void AtsumaruScene::_back_btn() {
    if (hukidasideteru_ || explaining()) return refuse();
    const auto leave = [this] { main.sceneController.toScene(scenes::map); };
    first_use(hirobain_pop_, hirobainPop::Question::leave, leave, [this] { ad_modosu(); }).ask();
    stop_wide_banner();
}

// Must run only once, when there is no shop yet. A second run would connect every handler again,
// and each choice would be carried out twice.
void AtsumaruScene::make_shop() {
    omotyaPop& shop = first_use(omotya_pop_, *this);
    listening_.push_back(shop.closed.connect([this] { show_controls(); }));
    listening_.push_back(shop.place_chosen.connect([this](int toy, int row) {
        toys_._omotyaOku(toy, row);
        show_controls();
    }));
    listening_.push_back(shop.remove_chosen.connect([this](int toy) {
        // The cats go first. The toy rules step only toys that are out, so a cat still playing
        // with a removed toy would never be released by them.
        toy_rules_.free_cats_of(toy);
        toys_.remove(toy);
        show_controls();
    }));
}

// Also asked before the shop has been made, while the pointer is null.
bool AtsumaruScene::shopping() const {
    return is_open(omotya_pop_);
}

bool AtsumaruScene::explaining() const {
    return is_open(omiyage_setumei_);
}

void AtsumaruScene::show_controls() {
    set_greyed(toy_btn_, hukidasideteru_);
    set_greyed(hudder.back_btn(), hukidasideteru_ || explaining());
    set_greyed(hudder.album_btn, !at_leisure());
    // The greeting doesn't count here: with cats about, the camera is enabled while the buttons
    // are still greyed.
    camera_.set_enabled(!cats_.empty() && !explaining() && !shopping());
    toy_btn_.visible = !camera_.photo_mode();
    omotya_coll_.visible = !camera_.photo_mode() && pro.setti_omotya.empty();
}

}  // namespace mewcrest
