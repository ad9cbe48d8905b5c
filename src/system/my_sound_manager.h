#pragma once

#include <string_view>

#include "stage/signal.h"
#include "system/my_sound.h"

namespace stage {
class Stage;
}

namespace mewcrest {

/// Effects (SE) and tunes (BGM) by name. Effects overlap freely; one tune is current at a time. A name that was never
/// registered is a `std::out_of_range`.
class MySoundManager {
public:
    explicit MySoundManager(stage::Stage& stage);

    /// The first registration of a name stands. With `sugu` (at once) the sound is loaded now.
    void addSE(const std::string& name, const MySound::Setup& setup, bool sugu = false) {
        add(effects_, name, setup, sugu);
    }
    void addBGM(const std::string& name, const MySound::Setup& setup, bool sugu = false) {
        add(tunes_, name, setup, sugu);
    }

    /// Does nothing when the tune is already the current one, even if it is paused.
    void playBGM(std::string_view name);
    void stopBGM();
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM() { each(tunes_, &MySound::mute, true); }
    void volOnBGM() { each(tunes_, &MySound::mute, false); }
    void resetBGM(std::string_view name) { named(tunes_, name).reset(); }
    void startVolBGM(std::string_view name, double volume) { named(tunes_, name).startVol(volume); }
    void endVolBGM(std::string_view name, double volume) { named(tunes_, name).endVol(volume); }
    void insertVolBGM(std::string_view name, double ms, double volume) { named(tunes_, name).insertVol(ms, volume); }

    void playSE(std::string_view name) { named(effects_, name).play(); }
    void stopSE(std::string_view name) { named(effects_, name)._stop(); }
    void stopSEAll() { each(effects_, &MySound::_stop); }
    void chudanSEAll() { each(effects_, &MySound::_chudan); }
    void rePlaySEAll() { each(effects_, &MySound::_rePlay); }
    void volOffSE() { each(effects_, &MySound::mute, true); }
    void volOnSE() { each(effects_, &MySound::mute, false); }
    void resetSE(std::string_view name) { named(effects_, name).reset(); }
    void startVolSE(std::string_view name, double volume) { named(effects_, name).startVol(volume); }
    void endVolSE(std::string_view name, double volume) { named(effects_, name).endVol(volume); }
    void insertVolSE(std::string_view name, double ms, double volume) { named(effects_, name).insertVol(ms, volume); }

private:
    using Registry = std::map<std::string, MySound, std::less<>>;

    void add(Registry& registry, const std::string& name, const MySound::Setup& setup, bool sugu);
    static MySound& named(Registry& registry, std::string_view name);
    static void each(Registry& registry, auto operation, auto... arguments) {
        for (auto& [name, sound] : registry) (sound.*operation)(arguments...);
    }

    platform::Audio& audio_;
    Registry effects_;
    Registry tunes_;
    MySound* nowBGM_ = nullptr;
    stage::Handle envelopes_;
};

}  // namespace mewcrest
