/*
 * Runs the island map: it wires the buttons, opens the popups and leaves for the chosen area or
 * the plaza. The constructor registers the fixed controls; `_start` adds the area buttons and the
 * plaza's entrance, rolls cats when due, and begins the tutorial or announces new stock.
 * `play_loop` then steps the parts that run by frames. The popups held by pointer are made on
 * first use, so null means not yet opened. Opening one stops the wide banner, and dismissing it
 * calls `ad_modosu`.
 */
#include "game/map/shi_map_scene.h"

#include "lib/plaza_clock.h"

namespace mewcrest {
namespace {

constexpr int friends_before_review = 2;

GameScene::Setup map_setup(Main& main) {
    return {.symbol = "ShiMapScene",
            .tune = "map1",
            .wide_banner = &main.ad_wide,
            .footer_drop = static_cast<double>(main.margin()),
            .bubble_y = 166.1 - main.margin(),
            .bubble_time = main.seconds(1)};
}

}  // namespace

ShiMapScene::ShiMapScene()
    : GameScene(map_setup(Main::getInstance())),
      tutorial_(*this, {.explained =
                            [this] {
                                // The buttons look normal from here on, but go on refusing until
                                // the tutorial is finished, after the last word.
                                for (stage::Node* button : greyed_) set_greyed(*button, false);
                            },
                        .ended = [this] { icons_.roll(); }}) {
    stop_wide_banner();
    for (Ad* slot : {&main.ad_wide, &main.ad_feed, &main.ad_rectan_300}) slot->_reload_sec_over();

    on_click_after_tutorial(hedder.settei_btn, [this] { _settei_btn(); });
    on_click_after_tutorial(hedder.osusume_btn, [this] { open_app_wall(); });
    on_click_after_tutorial(child("situmon_btn"), [this] { _situmon_btn(); });
    // Unlike the buttons above, this one ignores clicks during the tutorial instead of refusing
    // them.
    on_click(hudder.album_btn, [this] {
        if (pro.tutEnd) notebook_.open();
    });
    grey_for_tutorial(hudder.album_btn);

    settei_te.flushes_review = false;
    on_settings_closed_ = settei_te.closed.connect([this] {
        // The area popup gets its own ad back through `ad_dasu`, and calls `ad_modosu` itself when
        // it closes.
        if (!is_open(simain_pop_) && !notebook_.is_open()) ad_modosu();
    });
    settei_te.on_frame(nekonoTe::middle_clear_frame, [this] { ad_dasu(); });
}

void ShiMapScene::_start() {
    GameScene::_start();
    for (int area = 1; area <= area_count; ++area) {
        on_click(area_button(area), [this, area] { _stage_btn(area); });
        // Area 1 is the way to the first cat, and closed again once it has been won.
        if (area != 1 || pro.tutHalf) grey_for_tutorial(area_button(area));
    }
    on_click_after_tutorial(syukaizyo_btn_, [this] { _syukaizyo_btn(); });
    show_cat_mark(pro.deruArr.count() != 0);
    syukaizyo_btn_.child("_neko.omotya_settizumi").visible = pro.setti_omotya.count() != 0;

    if (!pro.tutEnd) icons_.roll();
    if (pro.roll_due()) {
        icons_.roll();
        pro.restart_roll_clock();
    }
    // `roll` draws nothing when it is skipped, so the pins are drawn here in any case.
    icons_.mark_update();

    if (main.myMovie.movie_url.empty()) main.myMovie._get_movie_url(main.settings.domain, main.settings.appID);
    tutorial_.start();
    announce_new_stock();
}

void ShiMapScene::play_loop() {
    if (until_review_.step()) ask_for_review();
    hukidasi.step();
    notebook_.step();
    if (situmon_pop_ != nullptr) situmon_pop_->play_loop();
    tutorial_.step();
    icons_.step();
    step_plaza();
}

void ShiMapScene::on_click_after_tutorial(stage::Node& button, std::function<void()> action) {
    // Checked at the click, so the same handler works before and after the tutorial's end.
    on_click(button, [this, action = std::move(action)] { pro.tutEnd ? action() : refuse(); });
    grey_for_tutorial(button);
}

void ShiMapScene::grey_for_tutorial(stage::Node& button) {
    if (pro.tutEnd) return;
    set_greyed(button, true);
    greyed_.push_back(&button);
}

void ShiMapScene::_stage_btn(int area) {
    if (!tutorial_.lets_into(area)) return refuse();
    if (simain_pop_ == nullptr) make_area_popup();
    pop_dasu(area);
    tutorial_.point_at_next_button(simain_pop_->has_ad());
}

void ShiMapScene::make_area_popup() {
    const auto on_next = [this](int chosen) { set_out_for(chosen); };
    const auto on_back = [this] {
        pop_kesu();
        ad_modosu();
    };
    simain_pop_ = &add_popup<simain_popup>(child<stage::TextField>("prof_text").html(), on_next, on_back);
    simain_pop_->on_frame(simain_popup::frames.open, [this] { ad_dasu(); });
}

void ShiMapScene::pop_dasu(int area) {
    simain_pop_->show(area);
    stop_wide_banner();
    pop_gurd_.visible = true;
    // The header goes above the popup and its guard, so the settings can still be opened;
    // `ad_dasu` allows for that.
    hedder.clip.raise();
}

void ShiMapScene::ad_dasu() {
    if (is_open(simain_pop_) && !settei_te.is_open()) simain_pop_->_start_adFeed();
}

void ShiMapScene::_syukaizyo_btn() {
    const auto on_yes = [this] { set_out_for(Pro::plaza); };
    first_use(hirobain_pop_, hirobainPop::Question::enter, on_yes, [this] { ad_modosu(); }).ask();
    stop_wide_banner();
}

void ShiMapScene::_settei_btn() {
    open_settings();
    if (is_open(simain_pop_)) simain_pop_->stop_ad();
}

void ShiMapScene::_situmon_btn() {
    first_use(situmon_pop_, [this] { ad_modosu(); }).open();
    stop_wide_banner();
}

void ShiMapScene::set_out_for(int place) {
    // Every area leads to the same scene, so this is what tells them apart.
    pro.erabareta = place;
    main.sceneController.toScene(place == Pro::plaza ? scenes::plaza : scenes::island);
}

void ShiMapScene::announce_new_stock() {
    if (!pro.tutEnd || pro.konkai_nyukaType == 0 || pro.konkai_nyuka == 0) return;
    first_use(osirase_pop_, pro.konkai_nyukaType, pro.konkai_nyuka)._start();
    osirase_pop_->on_frame(osirasePop::frames.hidden, [this] { ad_modosu(); });
    pro.nyukaTiming[pro.konkai_nyuka] = main.now();
    // Zero stands for no news. The numbers are cleared after their last use above, or the next
    // visit would announce the item again.
    pro.konkai_nyuka = pro.konkai_nyukaType = 0;
    stop_wide_banner();
    sound("nyuka");
}

void ShiMapScene::ask_for_review() {
    // If `announce_new_stock` has shown a notice, it has zeroed both numbers by now, so the open
    // notice is tested as well.
    const bool stock_news = pro.konkai_nyukaType != 0 || pro.konkai_nyuka != 0 || is_open(osirase_pop_);
    // With one befriended cat the prompt waits; two are enough.
    if (pro.review || pro.reviewPop || pro.natukineko < friends_before_review || stock_news) return;
    // A quick player is asked next time: these popups' ads would come up over the prompt and its buttons.
    if (is_open(simain_pop_) || is_open(hirobain_pop_)) return;
    add_popup<review_popup>([this] { settei_te.show_reviewed(); }, [this] { ad_modosu(); }).open();
    stop_wide_banner();
}

void ShiMapScene::step_plaza() {
    const PlazaNews news = run_plaza_clock(pro);
    if (news.area_vacated) icons_.mark_update();
    if (news.cat_arrived) show_cat_mark(true);
    // Comes last, so an empty plaza overrules the lines above. The mark is switched on at an
    // arrival and not on every frame, as `play_from(1)` would keep its animation at the start.
    if (pro.deruArr.count() == 0) show_cat_mark(false);
}

void ShiMapScene::show_cat_mark(bool shown) {
    neko_iru_.visible = shown;
    shown ? neko_iru_.play_from(1) : neko_iru_.stop_at(1);
}

}  // namespace mewcrest
