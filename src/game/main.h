#pragma once

#include "common/my_tweet.h"
#include "game/local_notifier.h"
#include "game/main_shori.h"
#include "game/scenes.h"
#include "lib/bitmap_data_master.h"
#include "lib/pro.h"
#include "lib/sound_master.h"
#include "system/ads/ad.h"
#include "system/ads/ad_manager.h"
#include "system/my_click_manager.h"
#include "system/my_db.h"
#include "system/my_movie.h"

namespace mewcrest {

class Main;

/// Lets one game run at a time, and makes it reachable while its services are being made and unmade. It comes before
/// everything else, so that a second game sets nothing up.
class OnlyGame {
protected:
    explicit OnlyGame(Main& main);
    ~OnlyGame();
};

/// The game. Making one and putting it on the stage's root is the whole start-up; every scene and popup reaches the
/// services through it.
class Main : private OnlyGame, public Hub {
public:
    /// There is one at a time: a second throws `std::logic_error` before it has started anything.
    Main(stage::Stage& stage, Settings settings);
    ~Main() override;

    static Main& getInstance();

    /// Opens the game's review page in the browser.
    void _review() const;
    /// Shares a line about the game, with the share link.
    void share(const std::string& line) { myTW._send_for_movie(line, myMovie.movie_url); }

    SaveStore so{platform().stores, appPrefix};
    MyClickManager myClickManager;
    Pro pro{so, platform().assets, platform().clock, platform().random, displayHeight};
    SoundMaster soundMaster{stage(), so.data.soundNg};
    BitmapDataMaster bitmapDataMaster{stage().library()};
    LocalNotifier notifier{*this, so};
    MyTweet myTW{platform(), settings.domain, appName, appPrefix};
    MyMovie myMovie{platform()};

    AdManager adManager{*this, myClickManager, soundMaster};
    Ad& ad_fotter = with_overlays(adManager).addFotter();
    Ad& ad_rectan = adManager.addRectangle(450);
    Ad& ad_rectan_300 = adManager.addRectangle(300);
    Ad& ad_icon = adManager.addIcon(100, "00FF00");
    Ad& ad_feed = adManager.addInFeed(480, 100, "D2BB9A", "4D3424");
    Ad& ad_feed2 = adManager.addInFeed(480, 100, "4D3424", "F7F3E6");
    Ad& ad_feed3 = adManager.addInFeed(480, 100, "D2BB9A", "4D3424");
    Ad& ad_feed4 = adManager.addInFeed(480, 100, "EBDBC4", "4D3424");
    Ad& ad_wide = adManager.addNativeWide(150, "000000", "FFFFFF");
    Ad& ad_wide2 = adManager.addNativeWide(160, "000000", "FFFFFF");

    SceneController sceneController{*this, adManager};

private:
    /// Sets up the three full-screen overlays, which come before the banners.
    static AdManager& with_overlays(AdManager& ads);

    MyDB myDB_{platform()};
    MainShori lifecycle_{*this};
};

}  // namespace mewcrest
