#pragma once

#include "game/map/area_icons.h"
#include "game/map/map_popups.h"
#include "game/map/map_tutorial.h"
#include "game/map/situmon_pop.h"
#include "game/notebook/notebook_host.h"
#include "game/panels/hirobain_pop.h"

namespace mewcrest {

/// The island (shima) map, from which the player sets out for the seven areas and the plaza. Cats are rolled into the
/// areas here, and only here do toys call them to the plaza.
class ShiMapScene : public GameScene {
public:
    ShiMapScene();

    void _start() override;
    void play_loop() override;
    /// Other cats may have come while the player was away.
    void _active() override { icons_.mark_update(); }

private:
    stage::Node& area_button(int area) const { return child("stage" + std::to_string(area) + "_btn"); }
    /// Registers a control that is greyed, and refuses, until the tutorial is over.
    void on_click_after_tutorial(stage::Node& button, std::function<void()> action);
    /// Greys a registered control while the tutorial lasts.
    void grey_for_tutorial(stage::Node& button);

    void _stage_btn(int area);
    void _syukaizyo_btn();
    void _settei_btn();
    void _situmon_btn();
    /// Leaves for an area, or for `Pro::plaza`.
    void set_out_for(int place);
    void make_area_popup();
    /// Brings out (dasu) the area popup over its guard, and puts the guard away (kesu).
    void pop_dasu(int area);
    void pop_kesu() { pop_gurd_.visible = false; }
    /// Starts the area popup's ad, if the popup is open and the settings don't cover it.
    void ad_dasu();

    void announce_new_stock();
    void ask_for_review();
    void step_plaza();
    void show_cat_mark(bool shown);

    /// The plaza's (meeting place's) entrance, and its mark for visiting cats.
    stage::Container& syukaizyo_btn_ = child<stage::Container>("syukaizyo_btn");
    stage::Clip& neko_iru_ = syukaizyo_btn_.child<stage::Clip>("_neko.neko_iru");
    /// Keeps touches from the map, but not from the header, while the area popup is open.
    stage::Node& pop_gurd_ = child("pop_gurd");
    std::vector<stage::Node*> greyed_;

    AreaIcons icons_{child<stage::Container>("icons")};
    MapTutorial tutorial_;
    NotebookHost notebook_{*this, {}};

    simain_popup* simain_pop_ = nullptr;
    hirobainPop* hirobain_pop_ = nullptr;
    situmonPop* situmon_pop_ = nullptr;
    osirasePop* osirase_pop_ = nullptr;
    Countdown until_review_{main.seconds(0.5)};
    stage::Handle on_settings_closed_;
};

}  // namespace mewcrest
