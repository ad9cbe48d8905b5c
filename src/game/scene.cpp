#include "game/scene.h"

namespace mewcrest {

Scene::Scene(std::string_view symbol, std::string tune)
    : IFScene(Main::getInstance().stage(), symbol), tune_(std::move(tune)) {
    main.soundMaster.stopBGM();
}

void Scene::_remove() {
    main.myClickManager.removeEventListener(*this);
    main.myClickManager.removeEventListenerAll(*this);
    // Lists listen to the finger themselves, and a popup that is still opening may yet register its buttons.
    touchable = false;
    halt();
}

void Scene::run() {
    if (!tune_.empty()) main.soundMaster.playBGM(tune_);
    loop_ = stage().every_frame([this] { play_loop(); });
}

void Scene::halt() {
    loop_.reset();
    main.adManager._adStopAll();
    main.soundMaster.stopBGM();
}

}  // namespace mewcrest
