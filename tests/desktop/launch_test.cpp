/*
 * Runs the real game as a separate process and checks it from outside: its exit code and errors,
 * its window, its saved file, its menu entry and its sound. Tests that need the installed layout
 * install the build into a scratch folder first. The others start the built game directly. What a
 * test sets in the environment reaches the game only if it is set before the Process is made. A
 * window is closed through the window manager, so the game can save and exit with 0.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "desktop/virtual_desktop.h"
#include "host/storage/data_folder.h"

namespace {

using testing::HasSubstr;

// Reading the exit code first waits for the end, so the errors are whole when they are compared.
// The regular expression has to match the full text, which limits it to one line with the
// program's name in front.
void expect_refusal(const std::vector<std::string>& command, const std::string& culprit) {
    Process game(command);
    EXPECT_EQ(game.exit_code(), 1) << culprit;
    EXPECT_THAT(game.errors(), testing::MatchesRegex("mewcrest: [^\n]*\n"));
    EXPECT_THAT(game.errors(), HasSubstr(culprit));
}

TEST(Launch, WhatStopsTheGameIsNamedInOneLine) {
    const ScratchFolder home;
    // An empty settings folder keeps the settings of whoever runs the test out of it, and without
    // the display variables no window can open even on a real desktop.
    const ScopedVariable no_settings("XDG_CONFIG_HOME", home.path().c_str());
    const ScopedVariable no_x11("DISPLAY", nullptr);
    const ScopedVariable no_wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable no_other_driver("SDL_VIDEODRIVER", nullptr);
    // Held by the test itself until its end, so the game finds this folder locked.
    const host::DataFolder in_use(home.path() / "in-use");

    expect_refusal({GAME, "--purr"}, "--purr");
    // /dev/null is not a folder, so nothing can be created below it, whatever the rights of the
    // user.
    expect_refusal({GAME, "--data", "/dev/null/data"}, "/dev/null/data");
    expect_refusal({GAME, "--data", home.path() / "in-use"}, "in-use: it is locked");
    // A free folder gets the game past the lock, so that the display is the next thing to fail.
    expect_refusal({GAME, "--data", home.path() / "free"}, "no display");
    EXPECT_THAT(VirtualDesktop::run({GAME, "--help"}), HasSubstr("--screen WxH"));
}

TEST(Launch, AnInstalledGamePlaysFromItsOwnAssetsAndSavesAsItCloses) {
    const VirtualDesktop desktop;
    const ScratchFolder root;
    VirtualDesktop::run({CMAKE, "--install", BUILD_DIR, "--prefix", root.path()});
    const std::vector<std::string> command{root.path() / "bin/mewcrest", "--data", root.path() / "data", "--cache",
                                           root.path() / "cache"};

    Process game(command);
    const std::string window = VirtualDesktop::find_window();
    // pixel gives 0 for a window that is not ready as well as for black, so another colour shows
    // that the game has drawn.
    ASSERT_TRUE(eventually([&] { return VirtualDesktop::pixel(window, 320, 480) != 0; })) << game.errors();
    // Read while the game still runs, to tell what the closing saved from what the launch did.
    const std::string at_launch = root.read("data/mewcrest.json");
    VirtualDesktop::run({"wmctrl", "-ic", window});
    EXPECT_EQ(game.exit_code(), 0);
    EXPECT_EQ(game.errors(), "");
    const std::string at_close = root.read("data/mewcrest.json");
    EXPECT_NE(at_close, at_launch);

    for (const char* asset : {"sounds/ClickSound.ogg", "art/icon/mewcrest.svg"}) {
        // One asset at a time is moved away and put back, so each refusal has a single cause.
        std::filesystem::rename(root.path() / "share/mewcrest" / asset, root.path() / "aside");
        expect_refusal(command, asset);
        std::filesystem::rename(root.path() / "aside", root.path() / "share/mewcrest" / asset);
    }
    // The refused launches must leave the saved game as it was.
    EXPECT_EQ(root.read("data/mewcrest.json"), at_close);
}

/// The width and height in a PNG's header.
std::pair<int, int> png_size(const std::string& png) {
    // Reads four bytes, highest first: 0, 0, 2, 0 is 512. The cast keeps a byte such as 0x80 from
    // turning negative, which would spoil a side of 128. Text that is too short gives a wrong
    // number, down to 0 for none, and no read past the end.
    const auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t byte = at; byte < at + 4 && byte < png.size(); ++byte)
            value = value << 8 | static_cast<unsigned char>(png[byte]);
        return value;
    };
    // The signature takes 8 bytes, and the length and type of the first chunk 4 each, so the width
    // is at 16 and the height at 20.
    return {number(16), number(20)};
}

TEST(Launch, AnInstalledGameIsInTheMenuWithItsIconAndItsDescription) {
    const VirtualDesktop desktop;
    const ScratchFolder root;
    VirtualDesktop::run({CMAKE, "--install", BUILD_DIR, "--prefix", root.path()});
    const std::string id = APP_ID;
    const std::filesystem::path share = root.path() / "share";

    const std::string entry = "applications/" + id + ".desktop";
    // run throws if the tool fails; the comparison with empty text also rejects mere warnings.
    EXPECT_EQ(VirtualDesktop::run({"desktop-file-validate", share / entry}), "");
    // The check does not depend on a network, so the addresses in the file are not tried.
    VirtualDesktop::run({"appstreamcli", "validate", "--no-net", share / "metainfo" / (id + ".metainfo.xml")});
    const std::string lines = root.read("share/" + entry);
    EXPECT_THAT(lines, HasSubstr("\nExec=\"" + (root.path() / "bin/mewcrest").string() + "\"\n"));
    EXPECT_THAT(lines, HasSubstr("\nIcon=" + id + "\n"));
    EXPECT_TRUE(std::filesystem::exists(share / "icons/hicolor/scalable/apps" / (id + ".svg")));
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::filesystem::path file = std::filesystem::path("share/icons/hicolor") /
                                           (std::to_string(side) + "x" + std::to_string(side)) / "apps" / (id + ".png");
        EXPECT_EQ(png_size(root.read(file)), std::pair(side, side)) << file;
    }

    // The window has its icon as soon as the desktop shows it, and the desktop finds its entry by its class.
    Process game({root.path() / "bin/mewcrest", "--data", root.path() / "data", "--cache", root.path() / "cache"});
    const std::string window = VirtualDesktop::find_window();
    const std::vector<VirtualDesktop::Icon> icons = VirtualDesktop::icons(window);
    std::vector<int> sides;
    for (const VirtualDesktop::Icon& icon : icons) {
        sides.push_back(icon.width);
        EXPECT_EQ(icon.height, icon.width);
        // The top eight bits are the opacity: 0 is clear and 0xFF is solid.
        EXPECT_EQ(icon.at(0, 0) >> 24U, 0U) << "the small head and the tile leave the corner clear";
        EXPECT_EQ(icon.at(icon.width / 2, icon.height / 2) >> 24U, 0xFFU);
    }
    EXPECT_THAT(sides, testing::IsSupersetOf({16, 32, 64})) << game.errors();
    // A desktop matches a window to its entry by comparing this class with StartupWMClass, so both
    // have to be the same id.
    EXPECT_EQ(VirtualDesktop::window_class(window), std::pair(id, id));
    EXPECT_THAT(lines, HasSubstr("\nStartupWMClass=" + id + "\n"));
    VirtualDesktop::run({"wmctrl", "-ic", window});
    EXPECT_EQ(game.exit_code(), 0);
}

/// A speaker that is a file of float stereo samples. OpenAL reads its settings when the game starts.
class RecordingSpeaker {
public:
    RecordingSpeaker() {
        folder_.write("alsoft.conf",
                      "drivers=wave\nchannels=stereo\nsample-type=float32\nfrequency=44100\n[wave]\nfile=" +
                          (folder_.path() / "out.wav").string() + "\n");
    }

    /// How many samples of the left channel were not silent so far.
    std::size_t heard() const {
        // The file appears only once the game has opened its device; until then nothing was heard.
        if (!std::filesystem::exists(folder_.path() / "out.wav")) return 0;
        const std::string wave = folder_.read("out.wav");
        std::size_t count = 0;
        for (std::size_t at = wave.find("data") + 8; at + 8 <= wave.size(); at += 8) {
            float level = 0;
            std::memcpy(&level, &wave[at], sizeof level);
            // A wave swings both ways, so the absolute value counts its negative half too.
            count += std::abs(level) > 0.001F;
        }
        return count;
    }
    /// Waits until nothing more is heard for a while.
    bool falls_silent() const {
        using namespace std::chrono_literals;
        // Compares two counts half a second apart, and tries again while they differ. Silence that
        // is still being written does not count as heard.
        return eventually([&] {
            const std::size_t before = heard();
            std::this_thread::sleep_for(500ms);
            return heard() == before;
        });
    }

private:
    ScratchFolder folder_;
    ScopedVariable settings_{"ALSOFT_CONF", (folder_.path() / "alsoft.conf").c_str()};
    ScopedVariable driver_{"ALSOFT_DRIVERS", "wave"};
};

TEST(Launch, TheTitlesTuneIsHeardUntilTheWindowIsMinimisedAndAgainWhenItIsBack) {
    constexpr std::size_t a_second = 44100;
    const VirtualDesktop desktop;
    const RecordingSpeaker speaker;
    const ScratchFolder data;
    Process game({GAME, "--data", data.path(), "--cache", data.path() / "cache"});
    const std::string window = VirtualDesktop::find_window();
    ASSERT_TRUE(eventually([&] { return speaker.heard() > a_second; })) << game.errors();

    VirtualDesktop::run({"xdotool", "windowminimize", window});
    ASSERT_TRUE(speaker.falls_silent());
    // Taken after the silence, so sound that was still on its way when the window went does not
    // count towards the second expected after its return.
    const std::size_t paused_at = speaker.heard();
    VirtualDesktop::run({"xdotool", "windowactivate", window});
    EXPECT_TRUE(eventually([&] { return speaker.heard() > paused_at + a_second; }));

    VirtualDesktop::run({"wmctrl", "-ic", window});
    EXPECT_EQ(game.exit_code(), 0);
    EXPECT_EQ(game.errors(), "");
}

}  // namespace
