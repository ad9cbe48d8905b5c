#include <gmock/gmock.h>

#include "desktop/virtual_desktop.h"
#include "service/service.h"

namespace {

TEST(AdsInTheWindow, APageShowsWhileOthersStallAndATapOnItReachesTheBrowser) {
    const VirtualDesktop desktop;
    const ScratchFolder root;
    root.write("bin/xdg-open", "#!/bin/sh\necho \"$@\" >>\"$0.log\"\n");
    std::filesystem::permissions(root.path() / "bin/xdg-open", std::filesystem::perms::owner_all);
    // The scratch folder comes first in PATH, so its xdg-open is found before a real one. The game
    // inherits this, so it has to be set before the game starts.
    const ScopedVariable path("PATH", (root.path().string() + "/bin:" + std::getenv("PATH")).c_str());
    service::Service service;
    service.set_fault(service::Fault::stall, "/ad/");
    service.serve("/app_cm/300x250_disp_ver2.php", {"<title>ad</title><body style='margin:0'><a href='/next?a=1' "
                                                    "style='display:block;height:400px;background:#F0F'></a>"});

    // An installed game, which has to find its page renderer.
    VirtualDesktop::run({CMAKE, "--install", BUILD_DIR, "--prefix", root.path()});
    Process game({root.path() / "bin/mewcrest", "--data", root.path() / "data", "--cache", root.path() / "cache",
                  "--service", service.host()});
    const std::string window = VirtualDesktop::find_window();
    ASSERT_TRUE(eventually([&] { return VirtualDesktop::pixel(window, 80, 283) == 0xFF00FF; })) << game.errors();
    // Column 80 is magenta and 79 is not, which pins the left edge of the ad.
    EXPECT_NE(VirtualDesktop::pixel(window, 79, 283), 0xFF00FF);

    VirtualDesktop::run({"xdotool", "mousemove", "--window", window, "320", "480", "click", "1"});
    ASSERT_TRUE(eventually([&] { return !root.read("bin/xdg-open.log").empty(); }));
    // The link is relative, so the address must have gained the host of the service. A second
    // opening would add a second line.
    EXPECT_EQ(root.read("bin/xdg-open.log"), "http://" + service.host() + "/next?a=1\n");

    VirtualDesktop::run({"wmctrl", "-ic", window});
    EXPECT_EQ(game.exit_code(), 0);
    EXPECT_EQ(game.errors(), "");
}

}  // namespace
