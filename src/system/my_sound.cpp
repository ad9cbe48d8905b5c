/*
 * Plays a sound as a series of passes, each on a fresh channel. `start_pass` opens the channel,
 * and its end calls `finish_pass`, which begins the next pass or stops. A channel exists while a
 * pass plays, and `paused_at_` is set only while paused. `step` turns the channel's position into
 * an envelope step, from which the volume is worked out.
 */
#include "system/my_sound.h"

#include <algorithm>
#include <cmath>

namespace mewcrest {
namespace {

constexpr double step_length = 100;

}  // namespace

MySound::MySound(platform::Audio& audio, Setup setup) : audio_(audio), setup_(std::move(setup)) {
    setup_.volume = std::min(setup_.volume, VOLME_250);
    setup_.loops = std::max(setup_.loops, 1);
}

void MySound::load() {
    if (!sound_) sound_ = audio_.load(setup_.symbol);
}

void MySound::_stop() {
    channel_.reset();
    paused_at_.reset();
    passes_done_ = 0;
}

void MySound::_chudan() {
    if (!channel_) return;
    const double position = std::floor(channel_->position());
    _stop();
    // Set after `_stop`, which would clear it; the position is read before, while the channel
    // still exists.
    paused_at_ = position;
}

void MySound::_rePlay() {
    if (paused_at_) start_pass(*paused_at_);
}

void MySound::mute(bool muted) {
    muted_ = muted;
    update_volume();
}

void MySound::insertVol(double millisecond, double volume) {
    // 30 ms is raised to 100 and gives step 1, 250 ms gives step 2, and a time past the end gives
    // the last step.
    set_key(std::min(static_cast<int>(std::max(millisecond, step_length) / step_length), last_step()), volume);
}

void MySound::reset() {
    _stop();
    envelope_.clear();
    sound_.reset();
}

void MySound::step() {
    if (!channel_ || envelope_.empty()) return;
    envelope_step_ = static_cast<int>(std::ceil(channel_->position() / step_length));
    update_volume();
}

void MySound::start_pass(double offset) {
    load();
    channel_.reset();
    // A resume keeps its envelope step; another start goes back to 0. The comparison needs
    // `paused_at_` before it is cleared.
    if (paused_at_ != offset) envelope_step_ = 0;
    paused_at_.reset();
    channel_volume_ = wanted_volume();
    channel_ = sound_->play(offset, channel_volume_, [this] { finish_pass(); });
}

void MySound::finish_pass() {
    // With 3 loops, the counts 1 and 2 start another pass and 3 stops.
    if (++passes_done_ < setup_.loops) {
        play();
    } else {
        _stop();
    }
}

int MySound::last_step() {
    load();
    return static_cast<int>((sound_->length() - setup_.startTime) / step_length);
}

void MySound::set_key(int step, double volume) {
    envelope_[step] = std::max(volume, VOLME_0);
}

double MySound::wanted_volume() const {
    if (muted_) return VOLME_0;
    if (envelope_.empty()) return setup_.volume;
    // Before the first key point and after the last, the nearest one holds.
    const auto next = envelope_.lower_bound(envelope_step_);
    if (next == envelope_.begin()) return next->second;
    const auto [from, from_volume] = *std::prev(next);
    if (next == envelope_.end()) return from_volume;
    // With keys 0 at step 0 and 1 at step 10, step 4 gives 0.4.
    return std::lerp(from_volume, next->second, static_cast<double>(envelope_step_ - from) / (next->first - from));
}

void MySound::update_volume() {
    if (!channel_ || wanted_volume() == channel_volume_) return;
    channel_volume_ = wanted_volume();
    channel_->set_volume(channel_volume_);
}

}  // namespace mewcrest
