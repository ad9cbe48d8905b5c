/*
 * Takes photos in a scene. A tap on the viewfinder runs shoot, which finds the cats, renders the
 * scene and stores the image before the flash plays. The end of the flash marks the photo as
 * pending, and offer_photo opens the popup or leaves it for resume_ad. The button's frame is the
 * record of whether the camera is off, ready or in photo mode, so code that changes that frame
 * also changes what enabled and photo_mode answer.
 */
#include "game/photo/camera.h"

#include "game/photo/camera_clips.h"

namespace mewcrest {
namespace {

constexpr int flash_over_frame = 13;

}  // namespace

Camera::Camera(GameScene& scene, Rules rules)
    : scene_(scene),
      rules_(std::move(rules)),
      viewfinder_(scene.add_popup<camera_no_waku>([this] { shoot(); })),
      shutter_(scene.add_popup<stage::Clip>(scene.stage(), "syatter")),
      popup_(scene.add_popup<syasin_touroku>(rules_.share_prefix, rules_.keep_delay)),
      cannot_(scene.add_popup<torenaiPhoto>()),
      popup_gone_(popup_.vanished.connect([this] { scene_.ad_modosu(); })) {
    button_.y -= main.margin();
    button_.stop_at(ready_frame);

    shutter_.name = "camera_syatter";
    shutter_.move_to({-100, -100});
    shutter_.visible = false;
    shutter_.stop();
    shutter_.on_frame(flash_over_frame, [this] {
        shutter_.visible = false;
        shutter_.stop_at(1);
        photo_dousuru_ = true;
        offer_photo();
    });
}

void Camera::_start() {
    on_click(button_, [this] { _camera_btn(); });
}

void Camera::step() {
    cannot_.step();
}

void Camera::set_enabled(bool enabled) {
    if (enabled == this->enabled()) return;
    // Must come before the button changes frame: on the off frame photo_mode() is already false,
    // so set_photo_mode would return early and leave the viewfinder up and the header away.
    end_photo_mode();
    button_.stop_at(enabled ? ready_frame : off_frame);
}

void Camera::show_viewfinder(bool shown) {
    viewfinder_.visible = shown && photo_mode();
}

void Camera::raise_viewfinder() {
    if (viewfinder_.visible) viewfinder_.raise();
}

void Camera::pause_ad() {
    popup_.set_covered(true);
}

void Camera::resume_ad() {
    // Uncovered first, since offer_photo may hold the photo back while the popup counts as
    // covered.
    popup_.set_covered(false);
    offer_photo();
}

void Camera::hukidasi_camera() {
    cannot_.say();
}

void Camera::_camera_btn() {
    if (!enabled()) {
        refuse();
        refused.emit();
    } else if (!photo_mode() || !rules_.busy()) {
        // Reached with photo mode off, or with it on and busy() false: being busy blocks leaving
        // the mode, not entering it.
        set_photo_mode(!photo_mode());
    }
}

void Camera::set_photo_mode(bool on) {
    if (on == photo_mode()) return;
    button_.stop_at(on ? photo_mode_frame : ready_frame);
    viewfinder_.visible = on;
    if (on) {
        viewfinder_.raise();
        viewfinder_.move_to(rules_.viewfinder_start());
        main.ad_fotter._stop();
        scene_.hedder.slide_away();
        scene_.hudder.slide_away();
    } else {
        main.ad_fotter._start();
        scene_.hedder.slide_back();
        scene_.hudder.slide_back();
    }
    mode_changed.emit(on);
}

void Camera::shoot() {
    if (!photo_mode() || rules_.busy()) return;
    const auto [cat, second] = rules_.subjects(CollisionBox::of(viewfinder_, 2));
    if (cat == 0) return;
    if (pro.neko[cat].syasin.full()) {
        if (rules_.warn_when_full) refuse();
        return;
    }

    const platform::Image shot = capture();
    GetPhoto store;
    const std::optional<int> serial =
        second != 0 ? store.toru_camera_nihiki(cat, second, shot) : store.toru_camera(cat, shot);
    // No serial means that the first cat had no room or the file could not be written; photo mode
    // then stays on without a flash. A second cat's failed copy does not show here.
    if (!serial) return;

    popup_.prepare(cat, *serial, second != 0 ? "２匹" : pro.neko[cat].name);
    flash();
    end_photo_mode();
}

platform::Image Camera::capture() {
    const std::array<stage::Node*, 3> in_the_way{&viewfinder_, &button_, &scene_.hukidasi};
    std::array<bool, in_the_way.size()> were_visible{};
    // Hides each node and remembers whether it was visible, so one that was already hidden stays
    // hidden afterwards.
    std::ranges::transform(in_the_way, were_visible.begin(),
                           [](stage::Node* node) { return std::exchange(node->visible, false); });

    const stage::Rect frame = viewfinder_.stage_bounds();
    // The corner loses its fraction, 120.7 becoming 120, while the size is fixed and does not
    // follow the viewfinder's bounds.
    platform::Image shot = scene_.stage().render(
        scene_, {std::trunc(frame.left), std::trunc(frame.top), GetPhoto::size.width, GetPhoto::size.height});

    for (std::size_t index = 0; index < in_the_way.size(); ++index) in_the_way[index]->visible = were_visible[index];
    return shot;
}

void Camera::flash() {
    sound("camera");
    scene_.stop_wide_banner();
    shutter_.visible = true;
    shutter_.raise();
    shutter_.play_from(1);
}

void Camera::offer_photo() {
    // The ad of a popup that opened during the flash would hide the photo's buttons, so then the photo waits its turn.
    if (popup_.covered() && main.adManager.sinsaCheck()) return;
    // Clearing the flag while reading it offers each photo once, and makes a resume_ad with
    // nothing pending harmless.
    if (std::exchange(photo_dousuru_, false)) popup_._start();
}

}  // namespace mewcrest
