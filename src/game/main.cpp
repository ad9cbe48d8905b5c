#include "game/main.h"

#include <stdexcept>

#include "common/my_util.h"
#include "system/ads/inter_ad_mc.h"

namespace mewcrest {
namespace {

constexpr double pressed_brightness = -0.3;

/// The interstitial shows when the game has been left alone for a minute, and on coming back to it, not on changing
/// scenes.
constexpr AdManager::Overlays overlays{
    .wall_haikei = "JishaH",
    .wall_close_btn = "JishaC",
    .wall_title = "JishaT",
    .interstitial = {.sceneChangeDispCnt = 10,
                     .sceneChangeDispSec = 120,
                     .houchiDispSec = 60,
                     .sceneChangeOn = false,
                     .houchiOn = true,
                     .chudanFukkiOn = true},
};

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
    // One game at a time: a second one throws here, before anything has started.
    : OnlyGame(*this),
      // The stage: the screen stays awake, and the display's size follows the screen.
      Hub(stage, std::move(settings)),
      // Leaving the game, coming back to it and closing it.
      lifecycle_(*this),
      // The save record as the device keeps it, which is created and loaded below, and local notifications.
      so(platform().stores, appPrefix),
      notifier(*this, so),
      // Touches and sounds, which the interstitial is handed. Sound starts muted if the player turned it off.
      myClickManager(pressed_brightness),
      soundMaster(stage, so.data.soundNg),
      // The ads: the NG list is fetched and the three overlays are made, then the banner slots. Of these only the
      // footer loads now; the others wait for a scene or popup.
      adManager(*this, myClickManager, soundMaster, overlays),
      ad_fotter(adManager.addFotter()),
      ad_rectan(adManager.addRectangle(450)),
      ad_rectan_300(adManager.addRectangle(300)),
      ad_icon(adManager.addIcon(100, "00FF00")),
      ad_feed(adManager.addInFeed(480, 100, "D2BB9A", "4D3424")),
      ad_feed2(adManager.addInFeed(480, 100, "4D3424", "F7F3E6")),
      ad_feed3(adManager.addInFeed(480, 100, "D2BB9A", "4D3424")),
      ad_feed4(adManager.addInFeed(480, 100, "EBDBC4", "4D3424")),
      ad_wide(adManager.addNativeWide(150, "000000", "FFFFFF")),
      ad_wide2(adManager.addNativeWide(160, "000000", "FFFFFF")),
      // Sharing and the share link, idle until asked.
      myTW(platform(), this->settings.domain, appName, appPrefix),
      myMovie(platform()),
      // The game state reads its tables, and nothing of the record yet.
      pro(so, platform().assets, platform().clock, platform().random, displayHeight),
      bitmapDataMaster(stage.library()),
      // Scene changes, behind the curtain.
      sceneController(*this, adManager),
      // The install report, sent below.
      myDB_(platform()) {
    // A scene starts once frames come at 70 percent of their rate over a second.
    sceneController.set_fps_ok_per(70);
    sceneController.set_fps_ok_sec(1);
    scenes::register_all(sceneController, stage.library());

    // The save record: made whole on a first run, then loaded.
    pro.create_record_if_new();
    pro._data_base();
    // Notifications on or off, as the player left them.
    notifier.localPushInit();
    // Until one install report has gone through, each start sends one.
    if (!so.data.install) myDB_._install(this->settings.domain, appPrefix, so, maker_has("iOS") ? 1 : 2);

    // The first change may begin at a lower frame rate, since the game has only just started.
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

}  // namespace mewcrest
