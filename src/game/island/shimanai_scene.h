#pragma once

#include "game/cats/neko_manager.h"
#include "game/island/dish.h"
#include "game/island/island_controls.h"
#include "game/panels/memo_pop.h"
#include "game/photo/camera.h"

namespace mewcrest {

class Visit;

/// Inside the island (shimanai): the area chosen on the map. It greets the player, and leaves the rest to the visit
/// if a cat sits there.
class ShimanaiScene : public GameScene {
public:
    ShimanaiScene();
    ~ShimanaiScene() override;

    /// The area's number.
    const int stageNo = pro.erabareta;
    NekoManager& move_erea = child<NekoManager>("move_erea");
    IslandPermissions permissions{!pro.tutEnd};
    Dish dish{*this, permissions};
    IslandControls controls{*this, permissions, dish};
    Camera camera{*this, camera_rules()};

    void _start() override;
    void play_loop() override;

    /// Shows what has been found out about the cat, just above the footer.
    void note(memoPop::Kind kind, int no);

    /// How much further right than in area 1 the cat starts, with the obstacle beside it.
    double start_shift() const { return stageNo == 1 ? 0 : main.displayWidth * 3.0 / 8; }
    void put_cat_behind_obstacles();

private:
    Camera::Rules camera_rules();
    /// Makes the background (haikei) and the obstacles (syougai).
    void haikei_tukuru();
    /// Moves the play field into a tall display's margin (yohaku).
    void yohaku_move();
    void greet();
    void greeting_over();

    stage::Clip& syougai_1_ = child<stage::Clip>("syougai_1");
    stage::Clip& syougai_2_ = child<stage::Clip>("syougai_2");
    /// Null in an area without a cat.
    std::unique_ptr<Visit> visit_;
    memoPop* memo_pop_ = nullptr;
    Countdown until_greeting_;
    /// The bubble that is up is the greeting.
    bool greeting_ = false;
};

}  // namespace mewcrest
