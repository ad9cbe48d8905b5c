#include "lib/sound_master.h"

#include "lib/table_file.h"
#include "stage/stage.h"

namespace mewcrest {
namespace {

/// A tune plays on for as long as its scene lasts.
constexpr int tune_passes = 100'000;

}  // namespace

SoundMaster::SoundMaster(stage::Stage& stage, bool muted) : MySoundManager(stage) {
    // One row a sound: effect or tune, its name, its library symbol, its volume and where each pass starts (ms).
    // tools/sounds/render reads the same table to level each file for the volume and start that it is given here.
    const TableFile table(stage.platform().assets, "sounds");
    for (const OneBased<std::string>& row : table.rows(Range::at_least(1), Range::exactly(5))) {
        MySound::Setup setup{.symbol = row[3], .volume = table.real(row[4]), .startTime = table.real(row[5])};
        if (row[1] == "effect") {
            addSE(row[2], setup, true);
        } else if (row[1] == "tune") {
            setup.loops = tune_passes;
            addBGM(row[2], setup);
        } else {
            table.fail("a sound is an effect or a tune, not " + row[1]);
        }
    }
    set_muted(muted);
}

void SoundMaster::set_muted(bool muted) {
    muted ? volOffBGM() : volOnBGM();
    muted ? volOffSE() : volOnSE();
}

}  // namespace mewcrest
