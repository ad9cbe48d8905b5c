/*
 * Works out where a child stands on a given frame. A Track gives its keyed or resting value plus a
 * wave, and Motion combines its tracks into a Placement, or updates just the animated parts of
 * one.
 */
#include "stage/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {
namespace {

// Takes t from 0 to 1. A held key gives 0 and so keeps its value until the next key.
double eased(Ease ease, double t) {
    constexpr double overshoot = 1.70158;  // a tenth past the mark
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::inout: return t * t * (3 - 2 * t);
        case Ease::back: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
        case Ease::hold: break;
    }
    return 0;
}

double keyed(const std::vector<Track::Key>& keys, double frame) {
    // Needs sorted, non-empty keys. next lies strictly after the frame, so the division below is
    // never by zero. Linear keys of 0 on frame 1 and 10 on frame 11 give 5 on frame 6.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Track::Key::frame);
    if (next == keys.begin()) return next->value;
    const Track::Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, eased(last.ease, (frame - last.frame) / (next->frame - last.frame)));
}

}  // namespace

double Track::at(int frame) const {
    const double value = keys.empty() ? rest : keyed(keys, frame);
    if (wave.amplitude == 0) return value;
    // Frames count from 1, and phase is in whole periods. Amplitude 10 and period 20 add 10 on
    // frame 6, a quarter of the way through.
    return value + wave.amplitude * std::sin(2 * std::numbers::pi * ((frame - 1) / wave.period + wave.phase));
}

Placement Motion::at(int frame) const {
    return {.x = x.at(frame),
            .y = y.at(frame),
            .scale_x = scale.at(frame) * scale_x.at(frame),
            .scale_y = scale.at(frame) * scale_y.at(frame),
            .rotation = rotation.at(frame),
            .alpha = alpha.at(frame),
            .brightness = brightness.at(frame),
            .pivot = pivot};
}

void Motion::drive(Placement& placement, int frame) const {
    if (x.animated()) placement.x = x.at(frame);
    if (y.animated()) placement.y = y.at(frame);
    // Either track replaces the whole product, including a scale_x set from outside.
    if (scale.animated() || scale_x.animated()) placement.scale_x = scale.at(frame) * scale_x.at(frame);
    if (scale.animated() || scale_y.animated()) placement.scale_y = scale.at(frame) * scale_y.at(frame);
    if (rotation.animated()) placement.rotation = rotation.at(frame);
    if (alpha.animated()) placement.alpha = alpha.at(frame);
    if (brightness.animated()) placement.brightness = brightness.at(frame);
}

}  // namespace stage
