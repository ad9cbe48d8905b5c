#pragma once

#include "game/scene.h"

namespace mewcrest {

/// The splash: two seconds of the logo, then the title. The game starts on the title and doesn't pass through here.
class StartScene : public Scene {
public:
    StartScene() : Scene("StartScene", "") {}

    void play_loop() override {
        if (until_title_.step()) main.sceneController.toScene(scenes::title, false);
    }

private:
    Countdown until_title_{main.seconds(2)};
};

}  // namespace mewcrest
