/*
 * Sets up the layers, banners and saving that the game's scenes share. World nodes go in just
 * below the popups_ layer, while the header, popups and overlays live inside it, where raising a
 * node decides what is in front.
 */
#include "game/panels/game_scene.h"

namespace mewcrest {

GameScene::GameScene(const Setup& setup)
    : Scene(setup.symbol, setup.tune),
      hukidasi(add_popup<kokoro_koe>(stage::Point{Hub::stageWidth / 2.0, setup.bubble_y})),
      wide_banner_(setup.wide_banner),
      bubble_time_(setup.bubble_time) {
    // Moves the header out of the symbol and to the back of the popup layer, so popups cover it
    // until it is raised.
    popups_.insert(hedder.clip.shared_from_this(), 0);
    hedder.clip.y -= main.margin();
    hudder.clip.y += setup.footer_drop;
    hedder.show_money(pro.okane);
}

void GameScene::_start() {
    Scene::_start();
    // ad_modosu() tests running(), so it has to follow Scene::_start().
    ad_modosu();
    main.ad_fotter._start();
}

void GameScene::_delete() {
    save();
    pro.tenCount_check();
}

stage::Clip& GameScene::add_effect(std::string_view symbol, stage::Point at) {
    stage::Clip& effect = add_to_world(stage().library().create(symbol));
    effect.move_to(at);
    effect.touchable = false;
    effect.remove_at_end();
    return effect;
}

stage::Clip& GameScene::add_overlay(std::string_view symbol, std::string instance_name, stage::Point at) {
    stage::Clip& overlay = popups_.add_symbol(symbol, at);
    overlay.name = std::move(instance_name);
    overlay.touchable = false;
    return overlay;
}

void GameScene::raise_open_popups() {
    // A copy, because raise() reorders the layer during the loop. With A and B open, the order A,
    // bubble, B, overlay becomes bubble, overlay, A, B.
    const std::vector<stage::NodePtr> layer = popups_.children();
    for (const stage::NodePtr& node : layer) {
        // The bubble is a Popup too, and has to be left out to stay behind the others.
        if (const auto* popup = dynamic_cast<const Popup*>(node.get());
            popup != nullptr && popup != &hukidasi && popup->is_open()) {
            node->raise();
        }
    }
}

void GameScene::open_settings() {
    hedder.clip.raise();
    settei_te.show();
    stop_wide_banner();
}

void GameScene::open_app_wall() {
    sound("popOn");
    main.adManager._start_jishaWall();
}

void GameScene::ad_modosu() {
    if (wide_banner_ != nullptr && running() && !settei_te.is_open()) wide_banner_->_start(&child("ad1"));
}

void GameScene::stop_wide_banner() {
    if (wide_banner_ != nullptr) wide_banner_->_stop();
}

}  // namespace mewcrest
