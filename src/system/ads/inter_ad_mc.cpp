/*
 * Keeps two ads in rotation and decides when one covers the game. step() counts idle frames and
 * the time since the last refresh, while interAdCntAdd() and cm_disp_check() handle scene changes.
 * Both paths call ad_reload() shortly before an ad is due and then _start(), which picks the newer
 * complete one. shown_ad_ marks a show in progress: while it is set, step() counts nothing and
 * cm_disp_check() starts nothing. _stop() clears it and starts the counts over.
 */
#include "system/ads/inter_ad_mc.h"

#include "system/ads/ad_manager.h"
#include "system/hub.h"
#include "system/my_click_manager.h"
#include "system/my_sound_manager.h"

namespace mewcrest {
namespace {

constexpr int slot_reload_sec = 3600;
constexpr int first_refresh_sec = 60;
constexpr int later_refresh_sec = 90;
/// An ad is refreshed this long before it is due to show.
constexpr int lead_sec = 3;

platform::Size size_of(const stage::Node& node) {
    return {static_cast<int>(node.width()), static_cast<int>(node.height())};
}

}  // namespace

// ad_dummy_ is declared before both ads, so it is already bound when its size is taken for them.
InterAdMC::InterAdMC(Hub& main, AdManager& adManager, MyClickManager& clicks, MySoundManager& sounds,
                     const std::string& url)
    : Clip(main.stage(), "InterAdMC"),
      main_(main),
      adManager_(adManager),
      sounds_(sounds),
      ad1_(main, adManager, url, slot_reload_sec, size_of(ad_dummy_), Ad::Shurui::interstitial),
      ad2_(main, adManager, url, slot_reload_sec, size_of(ad_dummy_), Ad::Shurui::interstitial),
      adChangeCntMax_(main.seconds(first_refresh_sec)) {
    visible = false;
    stop();
    ad1_._reload();
    // Without this lastCMTime_ would still be 0, and the first timed check would find the interval
    // long past.
    clear();

    clicks.addEventListener(child("close_btn"), [this](const TouchEvent&) { _tap(); });
    const auto touched = [this](const stage::PointerEvent&) { houchiFPSCntNow_ = 0; };
    presses_ = main.pressed.connect(touched);
    moves_ = main.moved.connect(touched);
    frames_ = stage().every_frame([this] { step(); });
}

void InterAdMC::set_triggers(const Triggers& triggers) {
    setSceneChangeDispCnt(triggers.sceneChangeDispCnt);
    setSceneChangeDispSec(triggers.sceneChangeDispSec);
    setHouchiDispSec(triggers.houchiDispSec);
    setSceneChangeOn(triggers.sceneChangeOn);
    setHouchiOn(triggers.houchiOn);
    setChudanFukkiOn(triggers.chudanFukkiOn);
}

void InterAdMC::setHouchiDispSec(int sec) {
    lastCMTime_ = main_.now_seconds();
    houchiFPSCntMax_ = main_.seconds(sec);
}

// Switching off drops the progress made, so switching on again starts from nothing.
void InterAdMC::setSceneChangeOn(bool flg) {
    sceneChangeOn_ = flg;
    if (flg) return;
    kirikaeCntNow_ = 0;
    lastCMTime_ = main_.now_seconds();
}

void InterAdMC::setHouchiOn(bool flg) {
    houchiOn_ = flg;
    if (!flg) houchiFPSCntNow_ = 0;
}

void InterAdMC::clear() {
    kirikaeCntNow_ = 0;
    lastCMTime_ = main_.now_seconds();
    houchiFPSCntNow_ = 0;
}

void InterAdMC::ad_reload() {
    // The callers may ask several times in a row, and this lets one request through. At 30 frames
    // a second the first refresh needs more than 1800 counted frames, and later ones more than
    // 2700.
    if (adChangeCntNow_ <= adChangeCntMax_) return;
    (ad1_.timeStamp() > ad2_.timeStamp() ? ad2_ : ad1_)._reload();
    adChangeCntNow_ = 0;
    adChangeCntMax_ = main_.seconds(later_refresh_sec);
}

bool InterAdMC::_start() {
    // The counts start over even if no ad is ready, so a failed idle try waits a whole interval
    // instead of repeating on each frame.
    clear();
    houtiDisp_ = false;
    Ad* const ad = is_displayed() ? shown_ad_ : newer_good_ad();
    if (ad == nullptr) return false;

    // Closing an overlay resumes the banners, so their pause comes last.
    adManager_._stop_jishaWall();
    adManager_._stop_jishaZengamen();
    adManager_._adChudanAll();
    if (is_displayed()) return true;

    shown_ad_ = ad;
    visible = true;
    ad->_start(&ad_dummy_);
    raise();
    return true;
}

bool InterAdMC::_start_houchi() {
    // Read before _start(), which changes the answer. The tune is paused just for a new show.
    const bool was_displayed = is_displayed();
    if (!_start()) return false;
    // Has to follow _start(), which resets the flag.
    houtiDisp_ = true;
    if (!was_displayed) sounds_.chudanBGM();
    return true;
}

void InterAdMC::_stop() {
    if (!is_displayed()) return;
    visible = false;
    // shown_ad_ is already null when the ad's own _stop() runs, so is_displayed() is false by
    // then.
    std::exchange(shown_ad_, nullptr)->_stop();
    houtiDisp_ = false;
    clear();
}

void InterAdMC::_stop_and_ad_active() {
    _stop();
    adManager_._adActiveAll();
}

void InterAdMC::interAdCntAdd() {
    if (sceneChangeOn_) ++kirikaeCntNow_;
}

bool InterAdMC::cm_disp_check(bool interAD_display) {
    const std::int64_t now = main_.now_seconds();
    if (!sceneChangeOn_) {
        // Moves the start time along while the trigger is off, so that those seconds don't count
        // later.
        lastCMTime_ = now;
        return false;
    }
    if (!interAD_display || is_displayed()) return false;

    if (dispSec_ > 0) {
        // With dispSec_ at 30, the refresh is asked for from 28 seconds on (28 + 3 > 30), and the
        // show from 31.
        if (now - lastCMTime_ + lead_sec > dispSec_) ad_reload();
        if (now - lastCMTime_ > dispSec_ && _start()) return true;
    }
    if (kirikaeCntMax_ <= 0) return false;
    // With a maximum of 5, the refresh is asked for at 4 changes and the show at 5.
    if (kirikaeCntNow_ + 1 >= kirikaeCntMax_) ad_reload();
    return kirikaeCntNow_ >= kirikaeCntMax_ && _start();
}

Ad* InterAdMC::newer_good_ad() {
    if (!ad2_.is_conmplete()) return ad1_.is_conmplete() ? &ad1_ : nullptr;
    // When both are complete and equally old, ad2_ wins.
    return ad1_.is_conmplete() && ad1_.timeStamp() > ad2_.timeStamp() ? &ad1_ : &ad2_;
}

void InterAdMC::step() {
    if (main_.chudanFlg || is_displayed()) return;
    // Counted before the idle checks, because scene changes depend on this count even when the
    // idle trigger is off.
    ++adChangeCntNow_;
    if (houchiFPSCntMax_ == 0 || !houchiOn_ || !adManager_.sinsaCheck()) return;

    ++houchiFPSCntNow_;
    // Equality makes this ask once in each idle stretch. At 30 frames a second and a limit of 60
    // seconds, that is frame 1710 of 1800.
    if (houchiFPSCntNow_ + main_.seconds(lead_sec) == houchiFPSCntMax_) ad_reload();
    if (houchiFPSCntNow_ >= houchiFPSCntMax_) _start_houchi();
}

void InterAdMC::_tap() {
    // Has to be checked before the stop, which clears houtiDisp_.
    if (houtiDisp_) sounds_.rePlayBGM();
    _stop_and_ad_active();
}

}  // namespace mewcrest
