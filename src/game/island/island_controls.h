#pragma once

#include "game/notebook/notebook_host.h"

namespace mewcrest {

class Dish;
class mapKeikoku;
class setumeiM;
class syousaiPop_direct;

/// The buttons of an island area's header and footer, the tap on its cat, and what they open. All of them start
/// out refused ("kyoka" is permission).
class IslandControls : private UsesMain {
private:
    GameScene& scene_;

public:
    IslandControls(GameScene& scene, const Dish& dish);

    NotebookHost notebook{scene_, {.closes_only_when_standing = true}};

    /// Lets the four buttons look usable, which they may not be yet.
    void light_up();
    /// The settings, the recommended apps and the notebook. They are never refused again.
    void allow_menus() { menuKyoka_ = true; }
    void allow_leaving(bool allowed) { mapKyoka_ = allowed; }
    void allow_details(bool allowed) { syousaiKyoka_ = allowed; }
    /// The way back alone, lit up: the tutorial's last step.
    void show_way_back();

    /// The notebook is greyed and refused while the food shop is open.
    void set_shopping(bool shopping);
    /// Opens the visiting cat's detail (syousai) page, if that is allowed.
    void syousai_dasu();
    /// Shows the note that explains (setumei) the island, once, until the back button. No visit asks for it at present.
    void setumei_tukuru();
    /// Shuts the notebook and the settings, without a sound.
    void close_menus();

    /// Something is open that the cat has to wait for.
    bool holding_cat() const;

private:
    void _album_btn();
    void _back_btn();
    void go_to_map() const;

    const Dish& dish_;
    mapKeikoku* map_keikoku_ = nullptr;
    setumeiM* setumei_ = nullptr;
    syousaiPop_direct* syousai_pop_ = nullptr;

    bool menuKyoka_ = false;
    bool mapKyoka_ = false;
    bool syousaiKyoka_ = false;
    bool shopping_ = false;
};

}  // namespace mewcrest
