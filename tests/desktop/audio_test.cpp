/*
 * Tests DesktopAudio with OpenAL's wave writer as the speaker, so what was played can be read from
 * a file. The speaker's folder exists only after plug_in_speaker, which lets the same fixture test
 * sound with and without a device. Passes end by the hand-set clock or the device, but their
 * callbacks are expected from deliver_completions, which the tests call themselves.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "desktop/process.h"
#include "host/desktop/desktop_audio.h"
#include "host/storage/disk_assets.h"

namespace host {
namespace {

// Time stands still until a test sets it, in milliseconds, so due times can be checked exactly.
struct HandClock : platform::Clock {
    double now() const override { return time; }
    double counter() const override { return time; }
    platform::Date today() const override { return {}; }

    double time = 0;
};

constexpr int rate = 44100;

/// OpenAL reads its settings once, so all tests share one device: a file of raw stereo samples.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // Half a second of silence, and then a steady level of 0.1 for two and a half, without loss.
        std::vector<float> samples(3 * rate, 0.1F);
        std::fill_n(samples.begin(), rate / 2, 0.0F);
        folder.write("sounds/broken.ogg", "OggS and nothing more");
        // The file holds WAV data in spite of its .ogg name, as libsndfile tells the format of a
        // file it reads from its content.
        SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open((folder.path() / "sounds/step.ogg").c_str(), SFM_WRITE, &format);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    /// Without this, the device cannot be opened.
    void plug_in_speaker() { std::filesystem::create_directory(socket.path); }

    /// The samples of the left channel that were not silent.
    static std::vector<float> heard() {
        const std::string wave = socket.folder.read("speaker/out.wav");
        std::vector<float> levels;
        // The samples start after the "data" tag and its four-byte size. A step of 8 passes one
        // frame of two floats, so only the left one is read. In an empty file the failed search
        // wraps round to 7, and the loop does not run.
        for (std::size_t at = wave.find("data") + 8; at + 8 <= wave.size(); at += 8) {
            float level = 0;
            std::memcpy(&level, &wave[at], sizeof level);
            if (level > 0.01) levels.push_back(level);
        }
        return levels;
    }

    // The settings outlive the test, so the folder has to go, or the next test would start with a
    // speaker.
    void TearDown() override { std::filesystem::remove_all(socket.path); }

    static inline struct Socket {
        Socket() {
            folder.write("alsoft.conf",
                         "drivers=wave\nchannels=stereo\nsample-type=float32\nfrequency=44100\n"
                         "[wave]\nfile=" +
                             (path / "out.wav").string() + "\n");
        }

        ScratchFolder folder;
        // Built from folder, so it must be declared after it. Only the path is made here, not the
        // folder.
        std::filesystem::path path = folder.path() / "speaker";
    } socket;

    ScopedVariable settings{"ALSOFT_CONF", (socket.folder.path() / "alsoft.conf").c_str()};
    // This variable would take precedence over the drivers line in the settings file.
    ScopedVariable no_other_driver{"ALSOFT_DRIVERS", nullptr};
    ScratchFolder folder;
    DiskAssets assets{folder.path()};
    HandClock clock;
};

TEST_F(AudioTest, StreamsASoundFromItsOffsetToItsEndAboveItsOwnLevel) {
    plug_in_speaker();
    DesktopAudio audio(assets, clock);
    const auto sound = audio.load("step");
    const auto channel = sound->play(750, 2.5, {});

    // Starting at 750 ms skips the half second of silence and a quarter second of the tone, which
    // leaves 2.25 of 3 seconds. The level should be 0.1 * 2.5 = 0.25.
    constexpr double expected = 2.25 * rate;
    ASSERT_TRUE(eventually([&] {
        audio.deliver_completions();
        return heard().size() > 0.99 * expected;
    }));
    // Waits for another quarter second of output, at 8 bytes a frame, so that a sound running past
    // its end would show in the count below.
    const std::size_t so_far = socket.folder.read("speaker/out.wav").size();
    ASSERT_TRUE(eventually([&] {
        audio.deliver_completions();
        return socket.folder.read("speaker/out.wav").size() > so_far + 8 * rate / 4;
    }));
    EXPECT_NEAR(heard().size(), expected, 0.01 * expected);
    EXPECT_NEAR(heard()[rate / 4], 0.25, 0.005);
}

TEST_F(AudioTest, PassesAdvanceAndCompleteWithoutADevice) {
    ASSERT_FALSE(Speaker().present());
    DesktopAudio audio(assets, clock);
    const auto sound = audio.load("step");
    EXPECT_EQ(sound->length(), 3000);

    int completions = 0;
    std::unique_ptr<platform::Channel> tune;
    std::unique_ptr<platform::Channel> stopped;
    // The callback destroys another channel that is due at the same moment and replaces its own.
    // Delivery has to survive both, and must not complete the stopped pass.
    tune = sound->play(1000, 1, [&] {
        ++completions;
        stopped.reset();
        tune = sound->play(100, 1, [&] { ++completions; });
    });
    stopped = sound->play(1000, 1, [] { ADD_FAILURE() << "a stopped pass completed"; });

    clock.time = 1999;
    audio.deliver_completions();
    EXPECT_EQ(tune->position(), 2999);
    EXPECT_EQ(completions, 0);

    clock.time = 2000;
    audio.deliver_completions();
    EXPECT_EQ(completions, 1);
    // The second pass starts at 2000 from offset 100 of 3000, so it has 2900 ms to go.
    EXPECT_EQ(audio.next_due(), 4900);

    clock.time = 9000;
    audio.deliver_completions();
    // A second delivery at the same time must not complete the pass again.
    audio.deliver_completions();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tune->position(), 3000);
    EXPECT_EQ(audio.next_due(), std::nullopt);
}

TEST_F(AudioTest, NamesASoundThatIsMissingOrMalformed) {
    DesktopAudio audio(assets, clock);
    for (const std::string name : {"missing", "broken"}) {
        EXPECT_THAT([&] { audio.load(name); },
                    testing::ThrowsMessage<platform::AssetError>(testing::HasSubstr("sounds/" + name + ".ogg")));
    }
}

}  // namespace
}  // namespace host
