#pragma once

#include "host/headless/event_log.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "stage/signal.h"

namespace host {

/// Plays the real sounds in silence: each pass is logged, and lasts as long by the clock as it would be heard.
class HeadlessAudio : public platform::Audio {
public:
    struct Playing {
        std::string symbol;
        double position = 0;
        double volume = 0;
    };

    HeadlessAudio(const platform::Assets& assets, const platform::Clock& clock, EventLog& log)
        : assets_(assets), clock_(clock), log_(log) {}

    std::unique_ptr<platform::Sound> load(std::string_view symbol) override;
    void set_ambient() override {}

    /// Completes the passes that have reached their end.
    void deliver() { check_ends_.emit(); }
    std::vector<Playing> playing() const;

private:
    class Pass;
    class Sound;

    const platform::Assets& assets_;
    const platform::Clock& clock_;
    EventLog& log_;
    stage::Signal<> check_ends_;
    stage::Signal<std::vector<Playing>&> report_;
};

}  // namespace host
