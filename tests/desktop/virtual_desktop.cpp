#include "desktop/virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

std::unique_ptr<Display, int (*)(Display*)> connect() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("the display is gone");
    return {display, XCloseDisplay};
}

Window id_of(const std::string& window) {
    return std::stoul(window, nullptr, 0);
}

}  // namespace

VirtualDesktop::VirtualDesktop() {
    window_manager_.first_line();
}

std::string VirtualDesktop::run(const std::vector<std::string>& command) {
    Process tool(command);
    if (tool.exit_code() != 0) throw std::runtime_error(command[0] + " failed: " + tool.errors());
    return tool.output();
}

std::string VirtualDesktop::find_window() {
    std::string list;
    const bool found = eventually([&] {
        Process tool({"wmctrl", "-l"});
        tool.exit_code();
        list = tool.output();
        return !list.empty();
    });
    if (!found) throw std::runtime_error("no window opened");
    return list.substr(0, list.find(' '));
}

std::uint32_t VirtualDesktop::pixel(const std::string& window, int x, int y) {
    const auto display = connect();
    // A window that is not on the screen, or not that large yet, has no such pixel.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image = XGetImage(display.get(), id_of(window), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const std::uint32_t color = XGetPixel(image, 0, 0) & 0xFFFFFFU;
    XDestroyImage(image);
    return color;
}

void VirtualDesktop::scribble(const std::string& window, int x, int y, std::uint32_t color) {
    const auto display = connect();
    GC pen = DefaultGC(display.get(), DefaultScreen(display.get()));
    XSetForeground(display.get(), pen, color);
    XDrawPoint(display.get(), id_of(window), pen, x, y);
}
