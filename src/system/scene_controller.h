#pragma once

#include <map>
#include <vector>

#include "system/frame_gate.h"
#include "system/if_scene.h"
#include "system/loading.h"

namespace mewcrest {

class AdManager;
class LpPushIOS;
class SaveStore;

/// The name of a scene's class.
using SceneClass = std::string_view;

/// Changes scenes behind the curtain. The old scene stops at once and is deleted when the curtain has closed; the new
/// one is made then, and starts when frames come fast enough and no interstitial is in the way.
///
/// `interAD_display` false keeps a change from counting towards an interstitial or showing one.
class SceneController {
public:
    SceneController(Hub& hub, AdManager& adManager);
    ~SceneController();

    template <typename Scene>
    void registScence(SceneClass name) {
        factories_.emplace(name, [] { return std::make_shared<Scene>(); });
    }

    void set_fps_ok_per(int per = 80) { gate_.standing.share = per / 100.0; }
    void set_fps_ok_sec(double sec = 0.5) { gate_.standing.seconds = sec; }
    void onetime_set_fps_ok_per(int per = 80) { gate_.one_time.share = per / 100.0; }
    void onetime_set_fps_ok_sec(double sec = 0.5) { gate_.one_time.seconds = sec; }
    /// Shows the frame monitor.
    void set_debug_on(double x, double y);

    /// Goes to a new scene, and deletes the current one and all that are parked.
    void toScene(SceneClass target, bool interAD_display = true);
    /// Parks the current scene and goes to a new one. Two can be parked.
    void addScene(SceneClass target, bool interAD_display = true);
    /// Returns to the scene parked last, or to the one before it.
    void toTaikiFukki(bool interAD_display = true) { go_back(1, interAD_display); }
    void toTaikiAndTaikiFukki(bool interAD_display = true) { go_back(2, interAD_display); }

    /// Empty or null where there is none. A scene counts as started from the opening of the curtain.
    SceneClass getStartClass() const { return started_ ? current_.name : SceneClass{}; }
    IFScene* getStartScene() const { return started_ ? current_.scene.get() : nullptr; }
    SceneClass getBeforeClass() const { return parked_.empty() ? last_left_ : getTaikiClass(); }
    SceneClass getTaikiClass() const { return parked(1).name; }
    IFScene* getTaikiScene() const { return parked(1).scene.get(); }
    SceneClass getTaikiAndTaikiClass() const { return parked(2).name; }
    IFScene* getTaikiAndTaikiScene() const { return parked(2).scene.get(); }
    /// The current scene, if `obj` is inside it.
    IFScene* getParentScene(const stage::Node& obj) const;

    /// Passes a suspend on to the started scene, and to one that is being left and has not saved yet.
    void _chudan();
    /// Passes the resume on, if that scene is still the started one.
    void _active();

    /// Registers for remote push, once in the life of a save record.
    void push_display(SaveStore& so);
    /// Registrations since the last resume that showed the system's permission prompt, which suspends the game.
    int pushCnt = 0;

private:
    struct Entry {
        SceneClass name;
        std::shared_ptr<IFScene> scene;
    };

    /// The scene `depth` places down the stack.
    Entry parked(std::size_t depth) const;
    void go_back(std::size_t depth, bool interAD_display);
    /// Stops the current scene and the top `parked_count` parked ones, to be deleted behind the curtain.
    void leave(std::size_t parked_count);
    void count_change(bool interAD_display);
    void sceneChange(Entry target, bool interAD_display);
    void fpsCheck();
    void swap_scenes();

    Hub& hub_;
    AdManager& adManager_;
    std::map<SceneClass, std::function<std::shared_ptr<IFScene>()>> factories_;
    std::shared_ptr<Loading> loading_;
    FrameGate gate_{hub_};
    stage::Node* monitor_ = nullptr;

    /// During a change it has no scene until the curtain has closed, unless it comes back from parking.
    Entry current_;
    std::vector<Entry> parked_;
    std::vector<std::shared_ptr<IFScene>> leaving_;
    SceneClass last_left_;
    std::weak_ptr<IFScene> suspended_;
    bool started_ = false;
    bool returning_ = false;
    bool interAD_display_ = true;
    stage::Handle changing_;
    std::unique_ptr<LpPushIOS> push_registration_;
};

}  // namespace mewcrest
