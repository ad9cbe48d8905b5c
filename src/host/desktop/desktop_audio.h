#pragma once

#include <optional>
#include <vector>

#include "host/desktop/speaker.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace host {

/// Plays sounds through the speaker. Passes are timed by the clock, so the game runs the same without one.
class DesktopAudio : public platform::Audio {
public:
    DesktopAudio(const platform::Assets& assets, const platform::Clock& clock) : assets_(assets), clock_(clock) {}

    std::unique_ptr<platform::Sound> load(std::string_view symbol) override;
    /// A desktop always mixes its programs' sound.
    void set_ambient() override {}

    void set_asleep(bool asleep) { speaker_.set_asleep(asleep); }
    /// Keeps the speaker fed, and reports the passes that have ended.
    void deliver_completions();
    /// When the next pass ends, on the clock's counter. A tune repeats without a gap only if that is not missed.
    std::optional<double> next_due() const;

private:
    class Pass;
    class Recording;

    const platform::Assets& assets_;
    const platform::Clock& clock_;
    Speaker speaker_;
    std::vector<Pass*> playing_;
};

}  // namespace host
