#pragma once

#include <cstdint>

#include "desktop/process.h"

/// A display, a window manager and a session bus of the test's own, which every program it starts will use.
class VirtualDesktop {
public:
    VirtualDesktop();

    /// Runs a tool such as xdotool to its end and returns its output. Throws if it fails.
    static std::string run(const std::vector<std::string>& command);

    /// Waits for the game's window, and returns its id.
    static std::string find_window();
    /// 0xRRGGBB.
    static std::uint32_t pixel(const std::string& window, int x, int y);
    /// Paints one pixel behind the back of the window's owner. It stays until the owner repaints it.
    static void scribble(const std::string& window, int x, int y, std::uint32_t color);

    /// One size of the icon that a window offers the task bar: 0xAARRGGBB, row by row.
    struct Icon {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;

        std::uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    };
    static std::vector<Icon> icons(const std::string& window);
    /// The name and the class by which the desktop knows a window.
    static std::pair<std::string, std::string> window_class(const std::string& window);

private:
    ScratchFolder home_;
    ScopedVariable settings_{"XDG_CONFIG_HOME", home_.path().c_str()};
    ScopedVariable cache_{"XDG_CACHE_HOME", home_.path().c_str()};
    ScopedVariable no_wayland_{"WAYLAND_DISPLAY", nullptr};
    ScopedVariable no_sound_{"ALSOFT_DRIVERS", "null"};
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"}};
    ScopedVariable display_{"DISPLAY", (":" + server_.first_line()).c_str()};
    Process bus_{{"dbus-daemon", "--session", "--nofork", "--print-address"}};
    ScopedVariable bus_address_{"DBUS_SESSION_BUS_ADDRESS", bus_.first_line().c_str()};
    Process window_manager_{{"openbox", "--sm-disable", "--startup", "echo ready"}};
};
