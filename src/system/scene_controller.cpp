/*
 * Moves the game from scene to scene behind a curtain, and relays suspends and resumes to the
 * scene in play. A request stops or parks the old scene and records the target; from then on
 * fpsCheck runs each frame. It swaps the scenes once the curtain has shut, then waits for the
 * frame gate and the ads before it opens the curtain and starts the scene. Until that moment
 * started_ stays false.
 */
#include "system/scene_controller.h"

#include <iostream>
#include <stdexcept>

#include "system/ads/ad_manager.h"
#include "system/ads/inter_ad_mc.h"
#include "system/frame_monitor.h"
#include "system/lp_push_ios.h"
#include "system/save_store.h"

namespace mewcrest {
namespace {

constexpr std::size_t most_parked = 2;
constexpr const char* push_client_id = "1";

/// A scene's trouble must not keep the game from suspending or resuming.
void relay(IFScene& scene, void (IFScene::*operation)()) {
    try {
        (scene.*operation)();
    } catch (const std::exception& error) {
        std::cerr << "mewcrest: " << error.what() << '\n';
    }
}

}  // namespace

SceneController::SceneController(Hub& hub, AdManager& adManager)
    : hub_(hub), adManager_(adManager), loading_(std::make_shared<Loading>(hub.stage())) {}

// Defined here because the header only declares LpPushIOS, and unique_ptr needs the complete type
// to delete it.
SceneController::~SceneController() = default;

void SceneController::set_debug_on(double x, double y) {
    if (monitor_ != nullptr) return;
    monitor_ = &hub_.emplace<FrameMonitor>(hub_.stage());
    monitor_->move_to({x, y});
}

void SceneController::toScene(SceneClass target, bool interAD_display) {
    // Skips the count for the very first scene, and when the target of a running change is
    // replaced before its scene was made.
    if (current_.scene) count_change(interAD_display);
    leave(parked_.size());
    sceneChange({target, nullptr}, interAD_display);
}

void SceneController::addScene(SceneClass target, bool interAD_display) {
    // Checked before anything changes, so a refused call leaves the current scene and the ad count
    // as they were.
    if (parked_.size() == most_parked) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    count_change(interAD_display);
    if (current_.scene) parked_.emplace_back(current_).scene->_taiki();
    sceneChange({target, nullptr}, interAD_display);
}

void SceneController::go_back(std::size_t depth, bool interAD_display) {
    count_change(interAD_display);
    const Entry target = parked(depth);
    // Either nothing is parked at that depth, or the scene on its way in has not been made yet.
    if (!current_.scene || !target.scene) return;
    // With A and then B parked, depth 2 stops the current scene and B here. The pop then drops A's
    // entry, while the copy in target keeps A alive.
    leave(depth - 1);
    parked_.pop_back();
    sceneChange(target, interAD_display);
}

IFScene* SceneController::getParentScene(const stage::Node& obj) const {
    return current_.scene && obj.is_inside(*current_.scene) ? current_.scene.get() : nullptr;
}

void SceneController::_chudan() {
    for (const auto& scene : leaving_) relay(*scene, &IFScene::_chudan);
    if (!started_) return;
    // Held weakly, so that remembering the scene does not prolong its life. _active compares it
    // with the current scene and stays silent if another has taken over.
    suspended_ = current_.scene;
    relay(*current_.scene, &IFScene::_chudan);
}

void SceneController::_active() {
    if (started_ && suspended_.lock() == current_.scene) relay(*current_.scene, &IFScene::_active);
}

void SceneController::push_display(SaveStore& so) {
    if (so.data.pushFlg) return;
    push_registration_ = std::make_unique<LpPushIOS>(hub_, std::string("bl-") + Hub::appPrefix, push_client_id,
                                                     hub_.settings.push_domain);
    push_registration_->_regist();
    so.data.pushFlg = true;
    so.flush();
    ++adManager_.zengamenCnt;
    // The prompt puts the game in the background, and the return from it is not the player's.
    if (hub_.platform().push.shows_permission_prompt()) ++pushCnt;
}

SceneController::Entry SceneController::parked(std::size_t depth) const {
    // Depth 1 is the back of the vector, so depth must be at least 1. Beyond the stack the entry
    // is empty.
    return depth <= parked_.size() ? parked_[parked_.size() - depth] : Entry{};
}

void SceneController::leave(std::size_t parked_count) {
    if (current_.scene) {
        last_left_ = current_.name;
        leaving_.emplace_back(current_.scene)->_remove();
    }
    for (; parked_count > 0; --parked_count) {
        leaving_.emplace_back(parked_.back().scene)->_remove();
        parked_.pop_back();
    }
}

void SceneController::count_change(bool interAD_display) {
    if (interAD_display) adManager_.interAdMC->interAdCntAdd();
}

void SceneController::sceneChange(Entry target, bool interAD_display) {
    current_ = std::move(target);
    // Only a parked scene arrives with its object. This must be noted now, because swap_scenes
    // fills in the missing scene before fpsCheck chooses between _fukki and _start.
    returning_ = current_.scene != nullptr;
    started_ = false;
    interAD_display_ = interAD_display;
    if (interAD_display && adManager_.interAdMC->getSceneChangeOn()) {
        adManager_._stop_jishaZengamen();
        adManager_._stop_jishaWall();
        adManager_._stop_interAdMC();
    }
    gate_.begin();
    // A request made during a change shares the callback that is already running.
    if (!changing_) changing_ = hub_.stage().every_frame([this] { fpsCheck(); });
    loading_->close_over(hub_);
}

void SceneController::fpsCheck() {
    gate_.count_frame();
    if (loading_->closing()) return;
    if (loading_->just_shut()) swap_scenes();
    // Tried again each frame. The last check is reached only when the gate is met and no
    // interstitial is showing.
    if (!gate_.met() || adManager_._is_disp_interAdMC() || adManager_.interAdMC->cm_disp_check(interAD_display_))
        return;

    loading_->open();
    // All of this is reset before the scene starts, because its start may request the next change.
    // Resetting afterwards would cancel that change's callback and wipe its one-time gate
    // settings.
    changing_.reset();
    started_ = true;
    gate_.one_time = {};
    returning_ ? current_.scene->_fukki() : current_.scene->_start();
}

void SceneController::swap_scenes() {
    // The exchange empties leaving_ first, so a change requested from inside _delete cannot
    // disturb the loop.
    for (const auto& scene : std::exchange(leaving_, {})) {
        scene->_delete();
        scene->remove();
    }
    // Parked scenes only leave the stage; parked_ still owns them for a later return.
    for (const Entry& entry : parked_) entry.scene->remove();
    hub_.stage().forget_paint();

    if (!current_.scene) {
        const auto factory = factories_.find(current_.name);
        if (factory == factories_.end()) {
            // Ends the frame callback, which would otherwise go on without a scene to start.
            changing_.reset();
            throw std::logic_error("★ERROR:" + std::string(current_.name) +
                                   "はシーンコントローラーに登録されていません！！");
        }
        current_.scene = factory->second();
    }
    hub_.add(current_.scene);
    // Raised after the new scene is added, so the curtain covers it. The interstitial and then the
    // monitor follow, which leaves the monitor in front.
    loading_->raise();
    loading_->hold();
    if (adManager_._is_disp_interAdMC()) adManager_.interAdMC->raise();
    if (monitor_ != nullptr) monitor_->raise();
}

}  // namespace mewcrest
