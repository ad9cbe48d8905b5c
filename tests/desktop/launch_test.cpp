#include <gmock/gmock.h>

#include <csignal>

#include "desktop/virtual_desktop.h"
#include "host/storage/data_folder.h"

namespace {

using testing::HasSubstr;

void expect_refusal(const std::vector<std::string>& command, const std::string& culprit) {
    Process game(command);
    EXPECT_EQ(game.exit_code(), 1) << culprit;
    EXPECT_THAT(game.errors(), testing::MatchesRegex("mewcrest: [^\n]*\n"));
    EXPECT_THAT(game.errors(), HasSubstr(culprit));
}

TEST(Launch, WhatStopsTheGameIsNamedInOneLine) {
    const ScratchFolder home;
    const ScopedVariable no_settings("XDG_CONFIG_HOME", home.path().c_str());
    const ScopedVariable no_x11("DISPLAY", nullptr);
    const ScopedVariable no_wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable no_other_driver("SDL_VIDEODRIVER", nullptr);
    const host::DataFolder in_use(home.path() / "in-use");

    expect_refusal({GAME, "--purr"}, "--purr");
    expect_refusal({GAME, "--data", "/dev/null/data"}, "/dev/null/data");
    expect_refusal({GAME, "--data", home.path() / "in-use"}, "in-use: it is locked");
    expect_refusal({GAME, "--data", home.path() / "free"}, "no display");
    EXPECT_THAT(VirtualDesktop::run({GAME, "--help"}), HasSubstr("--screen WxH"));
}

TEST(Launch, AnInstalledGamePlaysFromItsOwnAssetsAndSavesAsItCloses) {
    const VirtualDesktop desktop;
    const ScratchFolder root;
    VirtualDesktop::run({CMAKE, "--install", BUILD_DIR, "--prefix", root.path()});
    const std::vector<std::string> command{root.path() / "bin/mewcrest", "--data", root.path() / "data"};

    Process game(command);
    const std::string window = VirtualDesktop::find_window();
    ASSERT_TRUE(eventually([&] { return VirtualDesktop::pixel(window, 320, 480) != 0; })) << game.errors();
    const std::string at_launch = root.read("data/mewcrest.json");
    VirtualDesktop::run({"wmctrl", "-ic", window});
    EXPECT_EQ(game.exit_code(), 0);
    EXPECT_EQ(game.errors(), "");
    const std::string at_close = root.read("data/mewcrest.json");
    EXPECT_NE(at_close, at_launch);

    std::filesystem::remove(root.path() / "share/mewcrest/sounds/ClickSound.ogg");
    expect_refusal(command, "ClickSound.ogg");
    EXPECT_EQ(root.read("data/mewcrest.json"), at_close);
}

}  // namespace
