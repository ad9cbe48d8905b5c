/*
 * Prepares the device and sizes the display at construction, then answers questions about
 * platform, time and chance by passing them to the platform services.
 */
#include "system/hub.h"

#include "common/my_util.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace mewcrest {

Hub::Hub(stage::Stage& stage, Settings settings)
    : Container(stage), settings(std::move(settings)), fps(stage.frame_rate()) {
    platform().device.keep_awake();
    if (maker_has("iOS")) platform().audio.set_ambient();

    const platform::DeviceFacts& facts = platform().device.facts();
    if (facts.os.find("Windows") != std::string::npos) return;
    // At most one side grows. With a stage of, say, 600 by 900 and a screen of 1000 by 2000, the
    // width works out at 450 and stays 600, while the height becomes 1200. Multiplying before the
    // whole-number division keeps the ratio from being cut off.
    displayWidth = std::max(stageWidth, facts.screen.width * stageHeight / facts.screen.height);
    displayHeight = std::max(stageHeight, facts.screen.height * stageWidth / facts.screen.width);
}

bool Hub::maker_has(std::string_view word) const {
    return platform().device.facts().maker.find(word) != std::string::npos;
}

std::string_view Hub::isOS() const {
    return maker_has("iOS") ? "iOS" : maker_has("Android") ? "Android" : "Unknown";
}

double Hub::now() const {
    return platform().clock.now();
}

double Hub::counter() const {
    return platform().clock.counter();
}

int Hub::random(int min, int max) const {
    return MyUtil::xGetRandom(platform().random, min, max);
}

}  // namespace mewcrest
