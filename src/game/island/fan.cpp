/*
 * Turns each permitted tap into a stroke, a random puff and a replayed swing. `step` has to run
 * every frame, since both sounds are timed by the counter that it advances.
 */
#include "game/island/fan.h"

namespace mewcrest {
namespace {

constexpr Frames swing_sound_gap = 5;
constexpr Frames puff_sound_delay = 20;
constexpr int puff_shapes = 2;
constexpr int puff_paths = 4;

}  // namespace

Fan::Fan(GameScene& scene, int area, const IslandPermissions& permissions, std::function<void()> on_stroke)
    : scene_(scene), area_(area), permissions_(permissions), on_stroke_(std::move(on_stroke)) {
    clip_.stop_at(1);
    on_click(clip_, [this] { _aogu(); });
}

void Fan::update_look() {
    set_greyed(clip_, !permissions_.allows(IslandPermissions::Control::fan));
}

void Fan::bring_out() {
    out_ = true;
    clip_.visible = !concealed_;
}

void Fan::put_away() {
    out_ = clip_.visible = false;
    clip_.stop_at(1);
}

void Fan::set_concealed(bool concealed) {
    concealed_ = concealed;
    // `out_` remembers the fan's state behind the concealment, so one put away meanwhile stays
    // hidden, and one brought out meanwhile appears afterwards.
    clip_.visible = out_ && !concealed;
}

void Fan::step() {
    // The count is tested first, so the flag is cleared only when the sound is due. Several quick
    // strokes share one puff sound.
    if (++seCnt_ >= puff_sound_delay && std::exchange(kemuriSE_, false)) sound("smoke");
}

void Fan::_aogu() {
    if (!permissions_.ask(IslandPermissions::Control::fan)) return;
    // A tap 3 frames after the last heard swing is silent and leaves the count running, so the
    // puff is heard 17 frames later, not 20.
    if (seCnt_ >= swing_sound_gap) {
        sound("swing");
        seCnt_ = 0;
    }
    kemuriSE_ = true;
    on_stroke_();
    kemuriCreate();
    clip_.play_from(1);
}

void Fan::kemuriCreate() {
    const int shape = main.random(1, puff_shapes);
    const int path = main.random(1, puff_paths);
    stage::Clip& puff = scene_.add_effect("nioi_" + std::to_string(shape) + "_" + std::to_string(path), {-100, -100});
    if (area_ != 1) {
        // Here the cat starts further right, and the smell turns that way.
        puff.move_to({main.displayWidth / 2.0 - 120, -200});
        puff.rotation = 20;
    }
    puff.y += pro.displayDifferHeight / 2;
}

}  // namespace mewcrest
