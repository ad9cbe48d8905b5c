#pragma once

#include "system/my_sound_manager.h"

namespace mewcrest {

/// The game's effects and tunes, as the table `tables/sounds.txt` lists them.
class SoundMaster : public MySoundManager {
public:
    /// The effect of a purchase.
    static constexpr const char* SE_BUY = "koukan";

    /// Registers every sound of the table. A table in another shape is a `platform::AssetError` that names it.
    SoundMaster(stage::Stage& stage, bool muted);

    /// Mutes or unmutes tunes and effects alike.
    void set_muted(bool muted);
};

}  // namespace mewcrest
