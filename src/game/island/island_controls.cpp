/*
 * Answers taps on the four header and footer buttons and on the cat, asking IslandPermissions at
 * the moment of the tap. The grey look is set separately and grants nothing, so a lit button can
 * still refuse. Popups are held as pointers that stay null until first needed, and holding_cat
 * reads them along with the notebook and the settings.
 */
#include "game/island/island_controls.h"

#include "game/island/dish.h"
#include "game/island/notes.h"
#include "game/notebook/syousai_pop_direct.h"
#include "game/panels/hirobain_pop.h"

namespace mewcrest {
namespace {

std::array<stage::Node*, 4> buttons_of(const GameScene& scene) {
    return {&scene.hedder.settei_btn, &scene.hedder.osusume_btn, &scene.hudder.album_btn, &scene.hudder.back_btn()};
}

}  // namespace

using Control = IslandPermissions::Control;

IslandControls::IslandControls(GameScene& scene, const IslandPermissions& permissions, const Dish& dish)
    : scene_(scene), permissions_(permissions), dish_(dish) {
    on_click(scene.hedder.settei_btn, [this] {
        if (permissions_.ask(Control::menus)) scene_.open_settings();
    });
    on_click(scene.hedder.osusume_btn, [this] {
        if (permissions_.ask(Control::menus)) scene_.open_app_wall();
    });
    on_click(scene.hudder.album_btn, [this] { _album_btn(); });
    on_click(scene.hudder.back_btn(), [this] { _back_btn(); });
    for (stage::Node* button : buttons_of(scene_)) set_greyed(*button, true);
}

void IslandControls::light_up() {
    for (stage::Node* button : buttons_of(scene_)) set_greyed(*button, false);
}

void IslandControls::light_up_way_back() {
    set_greyed(scene_.hudder.back_btn(), false);
}

void IslandControls::update_notebook_look() {
    set_greyed(scene_.hudder.album_btn, !permissions_.allows(Control::notebook));
}

void IslandControls::syousai_dasu() {
    if (permissions_.ask(Control::cat)) scene_.first_use(syousai_pop_, notebook).re_set();
}

void IslandControls::setumei_tukuru() {
    // The pointer doubles as the record that the note was shown: first_use fills it, so a second
    // call does nothing.
    if (setumei_ == nullptr) scene_.first_use(setumei_).open();
}

void IslandControls::close_menus() {
    notebook.force_close();
    if (scene_.settei_te.is_open()) scene_.settei_te.close();
}

bool IslandControls::holding_cat() const {
    return notebook.is_open() || scene_.settei_te.is_open() || is_open(map_keikoku_) || is_open(syousai_pop_) ||
           main.adManager._is_disp_jishaWall() || main.adManager._is_disp_interAdMC();
}

void IslandControls::_album_btn() {
    if (permissions_.ask(Control::notebook)) notebook.open();
}

void IslandControls::_back_btn() {
    if (!permissions_.ask(Control::way_back)) return;
    if (setumei_ != nullptr) setumei_->dismiss();
    // tut7 is set as the tutorial's last talk opens. Setting tut8 before the food check makes the
    // press count even if the warning then keeps the player here.
    if (pro.tut7) pro.tut8 = true;
    // With food still in the dish, leaving is handed to the popup's callback.
    if (!dish_.holds_food()) return go_to_map();
    sound("popOn");
    scene_.first_use(map_keikoku_, [this] { go_to_map(); }).open();
}

void IslandControls::go_to_map() const {
    sound("modoru");
    main.sceneController.toScene(scenes::map);
}

}  // namespace mewcrest
