#pragma once

#include "system/my_sound_manager.h"

namespace mewcrest {

/// The game's 22 effects and 10 tunes.
class SoundMaster : public MySoundManager {
public:
    /// The effect of a purchase.
    static constexpr const char* SE_BUY = "koukan";

    SoundMaster(stage::Stage& stage, bool muted);

    /// Mutes or unmutes tunes and effects alike.
    void set_muted(bool muted);
};

}  // namespace mewcrest
