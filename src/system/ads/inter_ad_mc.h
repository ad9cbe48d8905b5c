#pragma once

#include "stage/clip.h"
#include "system/ads/ad.h"
#include "system/frames.h"

namespace mewcrest {

class MyClickManager;
class MySoundManager;

/// The interstitial: a framed ad with a close button, above everything. It keeps two ads loaded and shows the newer.
/// Three triggers ask for it: being left alone (houchi), coming back from a suspend (chudan fukki), and scene changes
/// (kirikae).
class InterAdMC : public stage::Clip {
public:
    /// Starts loading the first ad from `url`.
    InterAdMC(Hub& main, AdManager& adManager, MyClickManager& clicks, MySoundManager& sounds, const std::string& url);

    /// Every setting of the triggers at once, each by its setter below, in this order.
    struct Triggers {
        int sceneChangeDispCnt;
        int sceneChangeDispSec;
        int houchiDispSec;
        bool sceneChangeOn;
        bool houchiOn;
        bool chudanFukkiOn;
    };
    void set_triggers(const Triggers& triggers);

    /// The scene-change trigger shows an ad after so many changes, or so many seconds. 0 is never.
    void setSceneChangeDispCnt(int cnt) { kirikaeCntMax_ = cnt; }
    void setSceneChangeDispSec(int sec) { dispSec_ = sec; }
    /// The idle trigger shows an ad after so many seconds without a touch. 0 is never.
    void setHouchiDispSec(int sec);
    void setSceneChangeOn(bool flg);
    void setHouchiOn(bool flg);
    void setChudanFukkiOn(bool flg) { chudanFukkiOn_ = flg; }
    bool getSceneChangeOn() const { return sceneChangeOn_; }
    bool getHouchiOn() const { return houchiOn_; }
    bool getChudanFukkiOn() const { return chudanFukkiOn_; }

    bool is_displayed() const { return shown_ad_ != nullptr; }

    /// Starts every trigger's count over.
    void clear();
    /// Refreshes the older ad, unless one was refreshed lately.
    void ad_reload();
    /// Shows the newer good ad. False when there is none.
    bool _start();
    /// The idle show, which also pauses the tune until the player closes it.
    bool _start_houchi();
    /// Hides it. The banners stay paused.
    void _stop();
    void _stop_and_ad_active();

    /// Counts one scene change, if that trigger is on.
    void interAdCntAdd();
    /// The scene-change trigger's chance, before the curtain opens. True when it has just shown an ad (a "CM").
    bool cm_disp_check(bool interAD_display);

private:
    Ad* newer_good_ad();
    void step();
    void _tap();

    Hub& main_;
    AdManager& adManager_;
    MySoundManager& sounds_;
    stage::Node& ad_dummy_ = child("ad_dummy");
    Ad ad1_;
    Ad ad2_;
    Ad* shown_ad_ = nullptr;
    /// This show is an idle show.
    bool houtiDisp_ = false;

    bool sceneChangeOn_ = true;
    bool houchiOn_ = true;
    bool chudanFukkiOn_ = true;

    Frames houchiFPSCntNow_ = 0;
    Frames houchiFPSCntMax_ = 0;

    /// When the last show ended, in seconds of the wall clock.
    std::int64_t lastCMTime_ = 0;
    int dispSec_ = 30;
    int kirikaeCntNow_ = 0;
    int kirikaeCntMax_ = 5;

    /// Frames since the last refresh, and how many must pass before the next.
    Frames adChangeCntNow_ = 0;
    Frames adChangeCntMax_;

    stage::Handle presses_;
    stage::Handle moves_;
    stage::Handle frames_;
};

}  // namespace mewcrest
