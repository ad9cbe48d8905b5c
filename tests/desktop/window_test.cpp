/*
 * Runs the probe game in a real window on a private X display and checks how it answers a player's
 * hands. Input goes in through xdotool, wmctrl and signals. Answers come back on the program's
 * output, which must match the expected lines exactly, on its error stream, which carries marks
 * for frames and timers, and as pixels read from the window. The fixture sets up the desktop
 * before a test's body starts the probe, because programs take the display and the bus from the
 * environment they are started in.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "desktop/virtual_desktop.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t white = 0xFFFFFF;

/// The window of tests/probe, as a player at a desktop handles it.
class ProbeWindow {
public:
    // Returns once the window is active and painting, so that a test's first input is not lost to
    // a window still starting.
    explicit ProbeWindow(const std::string& screen = "640x960")
        : program({WINDOW_PROBE, "--data", data_.path(), "--cache", data_.path() / "cache", "--screen", screen}) {
        expect("activate\n");
        wait_for_frames();
    }

    /// Waits for these lines, and for nothing else, to have reached the game since the last call.
    void expect(const std::string& lines) {
        // The whole output since the start is compared, so a line too many fails here or in the
        // next call. After "activate\n", expecting "press 100 200\n" waits for 9 + 14 = 23
        // characters.
        expected_ += lines;
        // A time-out is ignored here because the comparison below reports it better, with both
        // texts.
        std::ignore = eventually([&] { return program.output().size() >= expected_.size(); });
        EXPECT_EQ(program.output(), expected_) << program.errors();
    }
    void wait_for_frames() const {
        // Marks printed before the call do not count. Two in a row are needed, as the first may
        // end a batch that was already under way.
        const std::size_t before = program.errors().size();
        ASSERT_TRUE(
            eventually([&] { return program.errors().find("six frames\nsix frames", before) != std::string::npos; }));
    }
    bool shows(int x, int y, std::uint32_t color) const {
        return eventually([&] { return VirtualDesktop::pixel(id, x, y) == color; });
    }

    void point_at(int x, int y) const { xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(y)}); }
    void click(int x, int y, const std::string& button = "1") const {
        point_at(x, y);
        xdotool({"click", button});
    }
    void minimise() const { xdotool({"windowminimize", id}); }
    void restore() const { xdotool({"windowactivate", id}); }
    // Asks the window to close instead of killing its client, which leaves the game time for its
    // last lines and its exit code.
    void close() const { VirtualDesktop::run({"wmctrl", "-ic", id}); }

    static void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        VirtualDesktop::run(arguments);
    }

private:
    // Members are built in this order: the program needs the folder's path, and the search for the
    // window needs the running program.
    ScratchFolder data_;
    std::string expected_;

public:
    Process program;
    const std::string id = VirtualDesktop::find_window();
};

class WindowTest : public testing::Test {
    VirtualDesktop desktop_;
};

TEST_F(WindowTest, ThePointerIsAFinger) {
    ProbeWindow window;
    EXPECT_TRUE(window.shows(320, 480, red));

    // The right button must print nothing. A line for it would come ahead of the press expected
    // below.
    window.click(10, 10, "3");
    window.point_at(100, 200);
    ProbeWindow::xdotool({"mousedown", "1"});
    window.expect("press 100 200\n");
    // 700 lies outside the window, 640 wide, but X keeps sending moves to the window where the
    // button went down.
    window.point_at(700, 250);
    window.expect("move 700 250\n");
    ProbeWindow::xdotool({"mouseup", "1"});
    window.expect("release 700 250\n");
    EXPECT_TRUE(window.shows(320, 480, green));
}

TEST_F(WindowTest, AResizedWindowShowsTheWholeStageBetweenBarsThatTakeNoTouches) {
    ProbeWindow window;
    ProbeWindow::xdotool({"windowsize", window.id, "720", "480"});

    // Half size, 200 pixels in from the left.
    ASSERT_TRUE(window.shows(310, 190, red));
    // Pixel 310 shows stage x (310 - 200) * 2 = 220, where the red box begins, and pixel 309 shows
    // 218.
    EXPECT_TRUE(window.shows(309, 190, blue));
    EXPECT_TRUE(window.shows(200, 0, blue));
    EXPECT_TRUE(window.shows(519, 479, blue));
    EXPECT_NE(VirtualDesktop::pixel(window.id, 199, 0), blue);
    EXPECT_NE(VirtualDesktop::pixel(window.id, 520, 479), blue);

    // 190 lies in the left bar and prints nothing; 250 becomes (250 - 200) * 2 = 100.
    window.click(190, 100);
    window.click(250, 100);
    window.expect("press 100 200\nrelease 100 200\n");
    EXPECT_TRUE(window.shows(310, 190, green));
}

TEST_F(WindowTest, ATallScreenShowsMarginsAndIsFittedToTheDesktop) {
    // The window is 1104 pixels high, 0.8625 to a unit, so 276 becomes 320, and 69 becomes 80 -
    // 160 = -80.
    ProbeWindow window("1280x2560");
    // 92% of the desktop's 1200 pixels stand for 1280 units, of which 160 lie above the stage.
    window.click(276, 69);
    window.expect("press 320 -80\nrelease 320 -80\n");
}

TEST_F(WindowTest, OnlyWhatChangesIsRepainted) {
    ProbeWindow window;
    VirtualDesktop::scribble(window.id, 320, 480, white);
    VirtualDesktop::scribble(window.id, 20, 20, white);
    window.wait_for_frames();
    // Read once, without waiting: the scribble must have outlived the frames that went by.
    EXPECT_EQ(VirtualDesktop::pixel(window.id, 320, 480), white);

    window.click(100, 100);
    EXPECT_TRUE(window.shows(320, 480, green));
    EXPECT_EQ(VirtualDesktop::pixel(window.id, 20, 20), white);
}

TEST_F(WindowTest, MinimisingLiftsTheFingerAndStopsTheFramesButNotTheTimers) {
    ProbeWindow window;
    window.point_at(100, 200);
    ProbeWindow::xdotool({"mousedown", "1"});
    window.expect("press 100 200\n");
    window.minimise();
    window.expect("release 100 200\ndeactivate\n");
    ProbeWindow::xdotool({"mouseup", "1"});

    ASSERT_TRUE(eventually([&] { return window.program.errors().ends_with("timer\n"); }));
    // Frames that still ran would put a mark after the last timer line in this time.
    std::this_thread::sleep_for(600ms);
    EXPECT_THAT(window.program.errors(), testing::EndsWith("timer\n"));

    window.restore();
    window.expect("activate\n");
    window.wait_for_frames();
    EXPECT_TRUE(window.shows(20, 20, blue));

    window.close();
    EXPECT_EQ(window.program.exit_code(), 0);
    window.expect("deactivate\nexiting\n");
}

TEST_F(WindowTest, ASignalDeactivatesOnceAndThenExits) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const bool minimised : {false, true}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << (minimised ? ", minimised" : ""));
            // The desktop is shared by all six runs, and the last run's window must be gone before
            // the next one is looked for.
            ASSERT_TRUE(eventually([] {
                return VirtualDesktop::run({"xprop", "-root", "_NET_CLIENT_LIST"}).find("0x") == std::string::npos;
            }));
            ProbeWindow window;
            if (minimised) {
                window.minimise();
                window.expect("deactivate\n");
            }
            window.program.signal(signal);
            EXPECT_EQ(window.program.exit_code(), 0);
            window.expect(minimised ? "exiting\n" : "deactivate\nexiting\n");
        }
    }
}

TEST_F(WindowTest, ANotificationReachesTheDesktopUnlessThePlayerCameBackFirst) {
    const Process service({"dunst", "-print", "-config", "/dev/null"});
    // The service must own its name on the bus before the game has anything to send.
    VirtualDesktop::run({"gdbus", "wait", "--session", "--timeout", "60", "org.freedesktop.Notifications"});
    ProbeWindow window;

    // With --sync the window is really minimised before it is activated again.
    ProbeWindow::xdotool({"windowminimize", "--sync", window.id, "windowactivate", window.id});
    window.expect("deactivate\nactivate\n");
    window.minimise();
    window.expect("deactivate\n");
    EXPECT_EQ(service.output(), "");

    ASSERT_TRUE(eventually([&] { return service.output().find("ねこ &lt;2&gt;") != std::string::npos; }));
    EXPECT_THAT(service.output(), HasSubstr("summary: 'みゃおらん'"));
    // Checked after the second notification has arrived, so that the first had its time to show
    // up.
    EXPECT_THAT(service.output(), testing::Not(HasSubstr("&lt;1&gt;")));
}

TEST_F(WindowTest, WithoutANotificationServiceNothingHappens) {
    const ScopedVariable no_bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    ProbeWindow window;
    window.minimise();
    window.expect("deactivate\n");
    std::this_thread::sleep_for(4s);
    window.close();
    EXPECT_EQ(window.program.exit_code(), 0);
    EXPECT_THAT(window.program.errors(), testing::EndsWith("timer\n"));
}

}  // namespace
