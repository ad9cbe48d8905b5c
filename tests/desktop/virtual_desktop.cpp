/*
 * Lets the tests look at and act on windows of the virtual desktop. Command-line tools run as a
 * Process find, close or move windows, while pixels, icons and classes are read through Xlib. A
 * window travels between the two as the id text that wmctrl prints. Each Xlib function opens its
 * own connection, which closes as it returns.
 */
#include "desktop/virtual_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

// A null name means the display in DISPLAY, so that variable has to be set by now.
std::unique_ptr<Display, int (*)(Display*)> connect() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("the display is gone");
    return {display, XCloseDisplay};
}

Window id_of(const std::string& window) {
    // Base 0 lets the 0x in front choose hexadecimal.
    return std::stoul(window, nullptr, 0);
}

}  // namespace

VirtualDesktop::VirtualDesktop() {
    // Waits until the window manager has printed a line; first_line throws if none comes.
    window_manager_.first_line();
}

std::string VirtualDesktop::run(const std::vector<std::string>& command) {
    Process tool(command);
    // Waits for the end first, so that the output returned is complete.
    if (tool.exit_code() != 0) throw std::runtime_error(command[0] + " failed: " + tool.errors());
    return tool.output();
}

std::string VirtualDesktop::find_window() {
    std::string list;
    const bool found = eventually([&] {
        Process tool({"wmctrl", "-l"});
        // The code is ignored on purpose: a wmctrl that fails prints no window, and the next round
        // tries again.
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
    // Xlib's own error handler would end the test program. With the one above, a failed request
    // gives a null image and so the colour 0, which a caller cannot tell from black.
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
    // The point may still wait in Xlib's buffer here; closing the connection sends it.
    XDrawPoint(display.get(), id_of(window), pen, x, y);
}

std::vector<VirtualDesktop::Icon> VirtualDesktop::icons(const std::string& window) {
    const auto display = connect();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display.get(), "_NET_WM_ICON", False);
    // The limit counts 32-bit units, so up to 64 MB of icons are read in one request.
    if (XGetWindowProperty(display.get(), id_of(window), name, 0, 1L << 24, False, XA_CARDINAL, &type, &format, &count,
                           &left, &data) != Success ||
        data == nullptr)
        return {};
    // Xlib hands 32-bit items as longs.
    const std::vector<unsigned long> items(reinterpret_cast<unsigned long*>(data),
                                           reinterpret_cast<unsigned long*>(data) + count);
    XFree(data);
    std::vector<Icon> icons;
    // The property is a row of icons: width, height, then the pixels. One of 16 by 16 takes 2 +
    // 256 = 258 items. The inner loop moves on to the next icon, and one cut short ends the list.
    for (std::size_t at = 0; format == 32 && at + 2 <= items.size();) {
        Icon icon{static_cast<int>(items[at]), static_cast<int>(items[at + 1]), {}};
        const std::size_t end = at + 2 + static_cast<std::size_t>(icon.width) * icon.height;
        if (end > items.size()) break;
        for (at += 2; at < end; ++at) icon.pixels.push_back(static_cast<std::uint32_t>(items[at]));
        icons.push_back(std::move(icon));
    }
    return icons;
}

std::pair<std::string, std::string> VirtualDesktop::window_class(const std::string& window) {
    const auto display = connect();
    XClassHint hint{};
    // A window without a class gives two empty names.
    if (XGetClassHint(display.get(), id_of(window), &hint) == 0) return {};
    std::pair<std::string, std::string> names{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}
