/*
 * Pauses the game when the stage is deactivated and resumes it on activation, with `chudanFlg`
 * telling the two states apart. On the way out it silences ads, sound and scene, notes the time in
 * the save record and drops the frame rate to 0. On the way back it measures the absence against a
 * limit: a short one resumes sound, scene and ads, a long one stops them and goes to the title.
 */
#include "game/main_shori.h"

#include "game/main.h"
#include "platform/audio.h"
#include "system/ads/inter_ad_mc.h"

namespace mewcrest {
namespace {

constexpr int long_absence = 15 * 60;
/// The tutorial waits for as long as it takes.
constexpr int long_absence_in_tutorial = 99'999'999;

}  // namespace

MainShori::MainShori(Main& main)
    : main_(main),
      activating_(main.stage().activate.connect([this] { _onActivate(); })),
      deactivating_(main.stage().deactivate.connect([this] { _onDeactivateHandler(); })),
      exiting_(main.stage().exiting.connect([this] { _exit(); })) {}

void MainShori::_onDeactivateHandler() {
    // A second pause would store the frame rate of 0 in `fps`, and `_active` could then not bring
    // the game back to speed.
    if (main_.chudanFlg) return;
    SaveRecord& record = main_.so.data;
    if (record.titleSusunda) {
        zikai_yokoku(main_.pro, main_.notifier);
        otosimono_push(main_.pro, main_.notifier);
        hiroba_kuruka_push(main_.pro, main_.notifier);
    }
    _chudan();
    if (record.titleSusunda) {
        // `note_time` has already flushed by now, so this stamp needs a flush of its own.
        record.saigono_kidou = main_.now();
        main_.so.flush();
    }
}

void MainShori::_onActivate() {
    const SaveRecord& record = main_.so.data;
    main_.notifier.resetLocalPush();
    if (record.titleSusunda && record.tutEnd) {
        pushTime_check(main_.pro, main_.notifier);
        otosimono_hueru(main_.pro);
    }
    if (main_.chudanFlg) _active(record.tutEnd ? long_absence : long_absence_in_tutorial);
}

void MainShori::_chudan() {
    main_.chudanFlg = true;
    main_.adManager._adChudanAll();
    main_.soundMaster.chudanBGM();
    main_.soundMaster.chudanSEAll();
    main_.sceneController._chudan();
    note_time();
    main_.fps = main_.stage().frame_rate();
    main_.stage().set_frame_rate(0);
}

void MainShori::_active(int chudan_sec) {
    main_.chudanFlg = false;
    main_.stage().set_frame_rate(main_.fps);
    if (main_.maker_has("iOS")) main_.platform().audio.set_ambient();

    const std::int64_t left_at = main_.so.data.lastAppData;
    // Zero means no time was noted. With a limit of 900, leaving at 1000 and returning at 1899
    // resumes the game, while 1900 goes to the title.
    if (left_at != 0 && main_.now_seconds() - left_at >= chudan_sec) return return_to_title();

    main_.soundMaster.rePlayBGM();
    main_.soundMaster.rePlaySEAll();
    main_.sceneController._active();
    // Coming back from the system's push prompt is no moment for an ad.
    if (std::exchange(main_.sceneController.pushCnt, 0) == 0) resume_ads();
}

void MainShori::_exit() {
    note_time();
    main_.platform().device.exit(0);
}

void MainShori::return_to_title() {
    main_.adManager.interAdMC->clear();
    main_.soundMaster.stopBGM();
    main_.soundMaster.stopSEAll();
    main_.adManager._adStopAll();
    main_.adManager.zengamenCnt = 0;
    main_.sceneController.toScene(scenes::title);
}

// The first check holds back everything. The other two hold back just `_adActiveAll`, so an
// interrupted `interAdMC` can still start again.
void MainShori::resume_ads() {
    AdManager& ads = main_.adManager;
    if (ads._is_disp_jishaZengamen()) return;
    if (!ads._is_disp_jishaWall() && !ads._is_disp_interAdMC()) ads._adActiveAll();
    if (ads.interAdMC->getChudanFukkiOn()) ads._start_interAdMC();
}

void MainShori::note_time() {
    main_.so.data.lastAppData = main_.now_seconds();
    main_.so.flush();
}

}  // namespace mewcrest
