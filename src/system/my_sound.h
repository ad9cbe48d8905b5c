#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/audio.h"

namespace mewcrest {

/// The volume levels, where 1 is a sound's own.
inline constexpr double VOLME_0 = 0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4, VOLME_50 = 0.5,
                        VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9, VOLME_100 = 1, VOLME_110 = 1.1,
                        VOLME_120 = 1.2, VOLME_130 = 1.3, VOLME_140 = 1.4, VOLME_150 = 1.5, VOLME_160 = 1.6,
                        VOLME_170 = 1.7, VOLME_180 = 1.8, VOLME_190 = 1.9, VOLME_200 = 2, VOLME_210 = 2.1,
                        VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4, VOLME_250 = 2.5;

/// One registered sound. It never overlaps itself.
class MySound {
public:
    struct Setup {
        std::string symbol;
        double volume = VOLME_100;
        /// Where every pass starts, in milliseconds.
        double startTime = 0;
        /// How many passes one play has.
        int loops = 1;
    };

    MySound(platform::Audio& audio, Setup setup);

    /// Loads the sound now and not at its first play.
    void load();

    void play() { start_pass(setup_.startTime); }
    void _stop();
    /// Pauses (chudan) a sound that is playing; `_rePlay` goes on from there.
    void _chudan();
    void _rePlay();
    /// A muted sound plays on in silence.
    void mute(bool muted);

    /// Key points of a volume envelope, between which the volume runs in steps of 100 ms.
    void startVol(double volume) { set_key(0, volume); }
    void endVol(double volume) { set_key(last_step(), volume); }
    void insertVol(double millisecond, double volume);
    /// Stops the sound and forgets its envelope.
    void reset();
    /// Follows the envelope, once a frame.
    void step();

private:
    void start_pass(double offset);
    void finish_pass();
    int last_step();
    void set_key(int step, double volume);
    double wanted_volume() const;
    void update_volume();

    platform::Audio& audio_;
    Setup setup_;
    std::unique_ptr<platform::Sound> sound_;
    std::unique_ptr<platform::Channel> channel_;
    int passes_done_ = 0;
    std::optional<double> paused_at_;
    bool muted_ = false;
    double channel_volume_ = 0;
    /// Volumes by step.
    std::map<int, double> envelope_;
    int envelope_step_ = 0;
};

}  // namespace mewcrest
