/*
 * Loading a sound decodes its file only to learn the length, and playing it logs an event and
 * makes a pass whose position is worked out from the clock. Each pass connects itself to two
 * signals of the audio object: one gathers what is playing, the other, emitted by deliver(), ends
 * the passes that have run out.
 */
#include "host/headless/headless_audio.h"

#include "host/sound/decoder.h"

namespace host {

class HeadlessAudio::Pass : public platform::Channel {
public:
    // A pass started at offset 500 while the counter reads 2000 gets the origin 1500, so at 2300
    // its position is 800.
    Pass(HeadlessAudio& audio, Playing start, double length, std::function<void()> on_complete)
        : clock_(audio.clock_), state_(std::move(start)), origin_(clock_.counter() - state_.position), length_(length) {
        reporting_ = audio.report_.connect([this](std::vector<Playing>& all) {
            all.push_back({state_.symbol, position(), state_.volume});
        });
        ending_ = audio.check_ends_.connect([this, on_complete = std::move(on_complete)] {
            if (position() < length_) return;
            reporting_.reset();
            ending_.reset();
            on_complete();
        });
    }

    // Held at the length, so a pass that is long over still reports its length until deliver()
    // ends it.
    double position() const override { return std::min(clock_.counter() - origin_, length_); }
    void set_volume(double volume) override { state_.volume = volume; }

private:
    const platform::Clock& clock_;
    Playing state_;
    /// The clock's counter at the sound's beginning.
    double origin_;
    double length_;
    stage::Handle reporting_;
    stage::Handle ending_;
};

class HeadlessAudio::Sound : public platform::Sound {
public:
    Sound(HeadlessAudio& audio, std::string_view symbol, double length)
        : audio_(audio), symbol_(symbol), length_(length) {}

    double length() const override { return length_; }

    std::unique_ptr<platform::Channel> play(double offset, double volume, std::function<void()> on_complete) override {
        // Logs the starting volume; a later set_volume() shows only in playing().
        audio_.log_.add({"sound", {{"symbol", symbol_}, {"volume", volume}}});
        return std::make_unique<Pass>(audio_, Playing{symbol_, offset, volume}, length_, std::move(on_complete));
    }

private:
    HeadlessAudio& audio_;
    std::string symbol_;
    double length_;
};

std::unique_ptr<platform::Sound> HeadlessAudio::load(std::string_view symbol) {
    const std::string path = "sounds/" + std::string(symbol) + ".ogg";
    const std::string file = assets_.read(path);
    return std::make_unique<Sound>(*this, symbol, Decoder(file, path).length());
}

std::vector<HeadlessAudio::Playing> HeadlessAudio::playing() const {
    std::vector<Playing> all;
    report_.emit(all);
    return all;
}

}  // namespace host
