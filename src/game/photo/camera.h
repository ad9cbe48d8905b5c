#pragma once

#include "game/collision.h"
#include "game/panels/game_scene.h"

namespace mewcrest {

class camera_no_waku;
class syasin_touroku;
class torenaiPhoto;

/// The camera of the island and the plaza: its button, photo mode with the viewfinder, the shot, and the popup that
/// offers to keep the photo. The scene's symbol has a child `camera_btn`.
class Camera : private UsesMain {
public:
    /// Who is in a photo. `cat` is 0 for nobody, and `second` for a photo of one cat.
    struct Subjects {
        int cat = 0;
        int second = 0;
    };
    /// What differs between the two scenes.
    struct Rules {
        /// How a shared photo's text begins, such as "広場で、".
        std::string share_prefix;
        /// Where the viewfinder appears.
        std::function<stage::Point()> viewfinder_start;
        std::function<Subjects(const CollisionBox& viewfinder)> subjects;
        /// While this holds, photo mode neither shoots nor ends by its button.
        std::function<bool()> busy = [] { return false; };
        /// Whether a shot at a cat with no room for photos is refused aloud.
        bool warn_when_full = false;
        /// How many milliseconds after the shot the keep button starts to work.
        double keep_delay = 0;
    };

    /// The button starts out ready, and is moved into a tall display's margin.
    Camera(GameScene& scene, Rules rules);

    /// Photo mode began or ended. The camera sees to header, footer, footer banner and its own parts.
    stage::Signal<bool> mode_changed;
    /// The button was tapped while it was off. The warning has been played.
    stage::Signal<> refused;

    /// Registers the button.
    void _start();
    /// One frame.
    void step();

    bool photo_mode() const { return button_.frame() == photo_mode_frame; }
    bool enabled() const { return button_.frame() != off_frame; }
    /// Switching the button off ends photo mode; switching it on leaves photo mode as it is.
    void set_enabled(bool enabled);
    void end_photo_mode() { set_photo_mode(false); }
    /// Brings the viewfinder to the front, if it shows.
    void raise_viewfinder();
    /// Takes the viewfinder out of a popup's way, or brings it back. Photo mode stays as it is.
    void show_viewfinder(bool shown);

    /// A popup with an ad of its own has opened, or closed. Ads float above every popup, so only one may show.
    void pause_ad();
    void resume_ad();

    /// Says that a cat must be in the notebook before it can be photographed.
    void hukidasi_camera();

private:
    static constexpr int ready_frame = 1;
    static constexpr int photo_mode_frame = 2;
    static constexpr int off_frame = 3;

    void _camera_btn();
    void set_photo_mode(bool on);
    void shoot();
    platform::Image capture();
    void flash();
    void offer_photo();

    GameScene& scene_;
    Rules rules_;
    stage::Clip& button_ = scene_.child<stage::Clip>("camera_btn");
    camera_no_waku& viewfinder_;
    stage::Clip& shutter_;
    syasin_touroku& popup_;
    torenaiPhoto& cannot_;
    stage::Handle popup_gone_;
    /// The flash is over, and the player is yet to be asked about the photo (dousuru: what shall we do).
    bool photo_dousuru_ = false;
};

}  // namespace mewcrest
