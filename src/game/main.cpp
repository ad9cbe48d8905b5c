#include "game/main.h"

#include <stdexcept>

#include "common/my_util.h"
#include "system/ads/inter_ad_mc.h"

namespace mewcrest {
namespace {

constexpr double pressed_brightness = -0.3;

Main* instance = nullptr;

}  // namespace

OnlyGame::OnlyGame(Main& main) {
    if (instance != nullptr) throw std::logic_error("the game is already running");
    instance = &main;
}

OnlyGame::~OnlyGame() {
    instance = nullptr;
}

Main::Main(stage::Stage& stage, Settings settings)
    : OnlyGame(*this), Hub(stage, std::move(settings)), myClickManager(pressed_brightness) {
    sceneController.set_fps_ok_per(70);
    sceneController.set_fps_ok_sec(1);
    scenes::register_all(sceneController, stage.library());

    pro.create_record_if_new();
    pro._data_base();
    notifier.localPushInit();
    if (!so.data.install) myDB_._install(this->settings.domain, appPrefix, so, maker_has("iOS") ? 1 : 2);

    sceneController.onetime_set_fps_ok_per(60);
    sceneController.onetime_set_fps_ok_sec(0.5);
    sceneController.toScene(scenes::title);
}

Main::~Main() {
    // The scenes use the services, so they must go first.
    remove_children();
    stage().release_retired();
}

Main& Main::getInstance() {
    if (instance == nullptr) throw std::logic_error("the game is not running");
    return *instance;
}

void Main::_review() const {
    if (settings.domain.empty()) return;
    MyUtil::webOpen(platform().browser,
                    "http://" + settings.domain + "/api_v1/review.php?app_id=" + std::to_string(settings.appID));
}

AdManager& Main::with_overlays(AdManager& ads) {
    ads.useJishaZengamen();
    ads.useJishaWall("JishaH", "JishaC", "JishaT");
    ads.useInterAdMC();
    ads.interAdMC->setSceneChangeDispCnt(10);
    ads.interAdMC->setSceneChangeDispSec(120);
    ads.interAdMC->setHouchiDispSec(60);
    ads.interAdMC->setSceneChangeOn(false);
    ads.interAdMC->setHouchiOn(true);
    ads.interAdMC->setChudanFukkiOn(true);
    return ads;
}

}  // namespace mewcrest
