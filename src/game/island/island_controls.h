#pragma once

#include "game/island/island_permissions.h"
#include "game/notebook/notebook_host.h"

namespace mewcrest {

class Dish;
class mapKeikoku;
class setumeiM;
class syousaiPop_direct;

/// The buttons of an island area's header and footer, the tap on its cat, and what they open, each when the
/// permissions allow it. They start out greyed.
class IslandControls : private UsesMain {
private:
    GameScene& scene_;

public:
    IslandControls(GameScene& scene, const IslandPermissions& permissions, const Dish& dish);

    NotebookHost notebook{scene_, {.closes_only_when_standing = true}};

    /// Lets the four buttons look usable, which they may not be yet.
    void light_up();
    /// Lights up the way back alone: the tutorial's last step.
    void light_up_way_back();
    /// Greys the notebook's button while it is refused, as it is while the food shop is open.
    void update_notebook_look();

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

    const IslandPermissions& permissions_;
    const Dish& dish_;
    mapKeikoku* map_keikoku_ = nullptr;
    setumeiM* setumei_ = nullptr;
    syousaiPop_direct* syousai_pop_ = nullptr;
};

}  // namespace mewcrest
