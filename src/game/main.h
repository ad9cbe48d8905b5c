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

/// Lets one game run at a time, and makes it reachable while its services are being made and unmade.
class OnlyGame {
protected:
    explicit OnlyGame(Main& main);
    ~OnlyGame();
};

/// The game. Making one and putting it on the stage's root is the whole start-up; every scene and popup reaches the
/// services through it.
///
/// The constructor (main.cpp) is the start-up, step by step. It names every service in the order in which it is
/// made, and the build fails (-Wreorder) when the declarations below are in another order.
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

private:
    MainShori lifecycle_;

public:
    SaveStore so;
    LocalNotifier notifier;
    MyClickManager myClickManager;
    SoundMaster soundMaster;

    AdManager adManager;
    Ad& ad_fotter;
    Ad& ad_rectan;
    Ad& ad_rectan_300;
    Ad& ad_icon;
    Ad& ad_feed;
    Ad& ad_feed2;
    Ad& ad_feed3;
    Ad& ad_feed4;
    Ad& ad_wide;
    Ad& ad_wide2;

    MyTweet myTW;
    MyMovie myMovie;
    Pro pro;
    BitmapDataMaster bitmapDataMaster;
    SceneController sceneController;

private:
    MyDB myDB_;
};

}  // namespace mewcrest
