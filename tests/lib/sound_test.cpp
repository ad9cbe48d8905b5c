/*
 * Checks the mixing of effects and tunes on a headless host, where each sound that plays is listed
 * as its symbol, its position in milliseconds and its volume. The tests move time themselves with
 * wait() and tick(), so positions can be compared exactly.
 */
#include <gmock/gmock.h>

#include "host/headless/headless_host.h"
#include "lib/sound_master.h"
#include "support/scratch_folder.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Sound : public testing::Test {
protected:
    auto playing() { return host.audio.playing(); }
    double length(std::string_view symbol) { return host.audio.load(symbol)->length(); }

    ScratchFolder data;
    host::HeadlessHost host{{.data = data.path()}};
    mewcrest::SoundMaster sounds{host.stage, false};
};

TEST_F(Sound, AnEffectCutsItselfOffAndOverlapsOthers) {
    sounds.playSE("nyuka");
    host.wait(100);
    sounds.playSE("nekonatuita");
    host.wait(50);
    sounds.playSE("nyuka");
    EXPECT_THAT(playing(), UnorderedElementsAre(FieldsAre("nyukaSound", 0, 0.6), FieldsAre("nekonatuitaSound", 50, 1)));
    host.wait(10'000);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sound, OneTuneIsCurrentAndEveryPassStartsAtItsOffset) {
    sounds.playBGM("title");
    sounds.playBGM("main4");
    host.wait(1000);
    sounds.playBGM("main4");
    sounds.chudanBGM();
    host.wait(5000);
    sounds.chudanBGM();
    sounds.playBGM("main4");
    EXPECT_THAT(playing(), IsEmpty());
    sounds.rePlayBGM();
    // 1120 is the offset of 120 plus the 1000 ms played before the first pause; neither the second
    // playBGM() nor the 5000 ms of silence counts.
    EXPECT_THAT(playing(), ElementsAre(FieldsAre("Main4Sound", 1120, 0.3)));
    host.wait(length("Main4Sound"));
    EXPECT_THAT(playing(), ElementsAre(FieldsAre("Main4Sound", 120, 0.3)));
}

TEST_F(Sound, OnlyWhatWasPlayingResumesAndMutedSoundsRunOn) {
    sounds.playSE("click");
    host.wait(2000);
    sounds.set_muted(true);
    sounds.playSE("nekonatuita");
    host.wait(200);
    sounds.chudanSEAll();
    sounds.rePlaySEAll();
    // The click had ended before the pause, so resuming must not bring it back. The muted sound
    // kept its place at volume 0.
    EXPECT_THAT(playing(), ElementsAre(FieldsAre("nekonatuitaSound", 200, 0)));
    host.wait(100);
    sounds.set_muted(false);
    EXPECT_THAT(playing(), ElementsAre(FieldsAre("nekonatuitaSound", 300, 1)));
    sounds.chudanSEAll();
    sounds.stopSEAll();
    sounds.rePlaySEAll();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sound, RegistrationKeepsTheFirstAndAnEnvelopeRunsBetweenItsKeys) {
    sounds.addSE("loud", {"ClickSound", 3});
    sounds.addSE("loud", {"popOnSound", 1});
    sounds.playSE("loud");
    // The first registration wins, and its volume of 3 is cut to 2.5.
    EXPECT_THAT(playing(), ElementsAre(FieldsAre("ClickSound", 0, 2.5)));

    sounds.startVolBGM("hiroba", 0);
    sounds.insertVolBGM("hiroba", 10'000, 1);
    sounds.playBGM("hiroba");
    // 96 frames are 4 seconds, four tenths of the way from volume 0 to 1 at 10 seconds.
    for (int frame = 0; frame < 24 * 4; ++frame) host.tick();
    EXPECT_THAT(playing(), ElementsAre(FieldsAre("HirobaSound", 4000, DoubleNear(0.4, 1e-9))));
}

}  // namespace
