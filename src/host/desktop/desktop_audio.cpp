/*
 * Times sounds by a clock and not by the speaker, so they run their length and complete even when
 * no speaker is present. A Recording holds a file's bytes and makes a Pass for each play; the pass
 * enters itself in playing_ and leaves when it completes or is destroyed. deliver_completions has
 * to be called again and again, since it runs the callbacks of ended passes and also feeds the
 * streams of the others.
 */
#include "host/desktop/desktop_audio.h"

#include <algorithm>
#include <utility>

namespace host {

class DesktopAudio::Pass : public platform::Channel {
public:
    // The end is a moment on the clock: a length of 10 played from offset 4 when the clock reads
    // 100 ends at 106. An offset past the length is clamped, so the pass is due at once.
    Pass(DesktopAudio& audio, std::unique_ptr<Stream> stream, double offset, double length,
         std::function<void()> on_complete)
        : audio_(audio),
          stream_(std::move(stream)),
          length_(length),
          end_(audio.clock_.counter() + length - std::clamp(offset, 0.0, length)),
          on_complete_(std::move(on_complete)) {
        audio_.playing_.push_back(this);
    }
    // Finds nothing to erase if complete has already taken the pass off the list.
    ~Pass() override { std::erase(audio_.playing_, this); }

    double position() const override { return length_ - std::max(0.0, end_ - audio_.clock_.counter()); }
    void set_volume(double volume) override {
        if (stream_) stream_->set_volume(volume);
    }

    double end() const { return end_; }
    void feed() {
        if (stream_) stream_->feed();
    }
    /// May destroy the pass.
    void complete() {
        std::erase(audio_.playing_, this);
        // The callback is moved to a local first, because it may destroy the pass and its members
        // while it runs. Nothing here touches a member afterwards.
        if (const auto on_complete = std::move(on_complete_)) on_complete();
    }

private:
    DesktopAudio& audio_;
    std::unique_ptr<Stream> stream_;
    double length_;
    double end_;
    std::function<void()> on_complete_;
};

/// A sound, kept as it is in its file.
class DesktopAudio::Recording : public platform::Sound {
public:
    Recording(DesktopAudio& audio, std::string path)
        : audio_(audio),
          path_(std::move(path)),
          file_(audio.assets_.read(path_)),
          length_(Decoder(file_, path_).length()) {}

    double length() const override { return length_; }

    std::unique_ptr<platform::Channel> play(double offset, double volume, std::function<void()> on_complete) override {
        auto stream = audio_.speaker_.present() ? std::make_unique<Stream>(file_, path_, offset, volume) : nullptr;
        return std::make_unique<Pass>(audio_, std::move(stream), offset, length_, std::move(on_complete));
    }

private:
    DesktopAudio& audio_;
    std::string path_;
    // Has to stay between path_ and length_: it is read from the one, and the other is measured
    // from it.
    std::string file_;
    double length_;
};

std::unique_ptr<platform::Sound> DesktopAudio::load(std::string_view symbol) {
    return std::make_unique<Recording>(*this, "sounds/" + std::string(symbol) + ".ogg");
}

void DesktopAudio::deliver_completions() {
    // A completion may start and stop any pass, so the list is searched afresh after each.
    const double now = clock_.counter();
    // The number of rounds is fixed at the start, so callbacks that keep starting very short
    // sounds can't hold the loop forever.
    for (auto left = playing_.size(); left > 0; --left) {
        const auto ended = std::ranges::find_if(playing_, [now](const Pass* pass) { return pass->end() <= now; });
        if (ended == playing_.end()) break;
        (*ended)->complete();
    }
    for (Pass* pass : playing_) pass->feed();
}

std::optional<double> DesktopAudio::next_due() const {
    if (playing_.empty()) return std::nullopt;
    return std::ranges::min(playing_, {}, &Pass::end)->end();
}

}  // namespace host
