#include "lib/sound_master.h"

#include <array>

namespace mewcrest {
namespace {

struct Entry {
    const char* name;
    const char* symbol;
    double volume;
    double startTime = 0;
};

// tools/sounds/render levels each file for the volume and start time given here.
constexpr auto effects = std::to_array<Entry>({
    {"click", "ClickSound", 0.1},                  // a plain button
    {"popOn", "popOnSound", 1},                    // a popup opens
    {"popOff", "popOffSound", 1},                  // a popup closes
    {"page", "pageSound", 0.3},                    // a page turns
    {"camera", "cameraSound", 0.8},                // the shutter
    {"swing", "swingSound", 0.5},                  // a stroke of the fan
    {"smoke", "smokeSound", 1},                    // the scent rises
    {"modoru", "modoruSound", 0.5},                // going to another place
    {"nekonige", "nekoNigeSound", 1},              // a cat runs off
    {"kokoro", "kokoroSound", 1},                  // a speech bubble
    {"keikoku", "keikokuSound", 1},                // a refusal
    {"hakken", "hakkenSound", 1},                  // a discovery
    {"oku", "okuSound", 1},                        // a toy is placed
    {"review", "reviewAto", 0.3},                  // thanks for a review
    {"koukan", "bySound", 0.4},                    // a purchase
    {"taberu", "taberuSound", 1},                  // eating
    {"suteru", "suteruSound", 1},                  // food is thrown away
    {"omiyage", "omiyageSound", 1},                // a find is picked up
    {"nyuka", "nyukaSound", 0.6},                  // new stock
    {"tabeta", "tabetaSound", 0.8},                // a meal is over
    {"syashinsuteru", "syashinsuteruSound", 0.7},  // a photo is deleted
    {"nekonatuita", "nekonatuitaSound", 1},        // a cat is befriended
});

constexpr auto tunes = std::to_array<Entry>({
    {"main1", "Main1Sound", 0.5, 45},
    {"main2", "Main2Sound", 0.5, 25},
    {"main3", "Main3Sound", 0.3, 45},
    {"main4", "Main4Sound", 0.3, 120},
    {"main5", "Main5Sound", 0.3, 100},
    {"main6", "Main6Sound", 0.2, 50},
    {"main7", "Main7Sound", 0.2, 0},
    {"map1", "MapSound", 0.7, 70},
    {"title", "TitleSound", 0.4, 100},
    {"hiroba", "HirobaSound", 0.7, 0},
});

constexpr int tune_passes = 100'000;

}  // namespace

SoundMaster::SoundMaster(stage::Stage& stage, bool muted) : MySoundManager(stage) {
    for (const Entry& effect : effects) addSE(effect.name, {effect.symbol, effect.volume}, true);
    for (const Entry& tune : tunes) addBGM(tune.name, {tune.symbol, tune.volume, tune.startTime, tune_passes});
    set_muted(muted);
}

void SoundMaster::set_muted(bool muted) {
    muted ? volOffBGM() : volOnBGM();
    muted ? volOffSE() : volOnSE();
}

}  // namespace mewcrest
