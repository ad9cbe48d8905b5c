/*
 * Runs the desktop window through SDL: starts video, opens the window with its icons, copies
 * painted images into its surface, and turns SDL's events into the few kinds that the host knows.
 * Drawing goes through the window's software surface, either whole with bars around the image or
 * as changed rectangles. Pointer positions are converted to that surface's pixels, so that input
 * and drawing share one set of coordinates.
 */
#include "host/desktop/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

using Kind = WindowEvent::Kind;
using platform::Image;
using platform::Point;
using platform::Rect;
using platform::Size;

/// Leaves room for the title bar.
constexpr double most_of_desktop = 0.92;
constexpr int smallest_side = 160;
constexpr SDL_Color bar_color{0x3B, 0x2A, 0x20, 0xFF};

// Shrinks but never enlarges, and keeps the proportions. On a usable desktop of 1920x1080, 640x960
// stays as it is, while 640x1136 is scaled by 0.875 to 560x994. If the bounds can't be had, the
// size is used unchanged.
Size fitted_to_desktop(Size size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const double scale =
        std::min({1.0, most_of_desktop * desktop.w / size.width, most_of_desktop * desktop.h / size.height});
    return {static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale))};
}

/// SDL and X want the alpha apart from the colours.
std::uint32_t straight_alpha(std::uint32_t pixel) {
    // Colours come multiplied by alpha and are divided by it here, with half of alpha added to
    // round to the nearest. 0x80402010 has alpha 128, so its red goes from 64 to 128 and the
    // result is 0x80804020. Alpha 0 returns early, as it can't be divided by.
    const std::uint32_t alpha = pixel >> 24U;
    if (alpha == 0 || alpha == 0xFF) return pixel;
    const auto channel = [&](unsigned shift) { return (((pixel >> shift) & 0xFFU) * 0xFF + alpha / 2) / alpha; };
    return (alpha << 24U) | (channel(16) << 16U) | (channel(8) << 8U) | channel(0);
}

void set_icon(SDL_Window* window, const Image& icon) {
    std::vector<std::uint32_t> pixels(icon.pixels.size());
    std::ranges::transform(icon.pixels, pixels.begin(), [](std::uint32_t pixel) { return straight_alpha(pixel); });
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.width, icon.size.height, 32,
                                                              4 * icon.size.width, SDL_PIXELFORMAT_ARGB8888);
    // The surface only borrows `pixels`, but SDL makes its own copy of the icon, so both may go
    // once this call returns.
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
}

/// SDL hands X one size of the icon. X can take them all, and the title bar and the task bar each pick theirs.
void set_icons(SDL_Window* window, std::span<const Image> icons) {
    SDL_SysWMinfo system;
    // SDL fills in the window's details only if told which version of the structure it is given.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return;
    // Each size, then its pixels, each in a long.
    std::vector<unsigned long> property;
    for (const Image& icon : icons) {
        property.push_back(icon.size.width);
        property.push_back(icon.size.height);
        for (const std::uint32_t pixel : icon.pixels) property.push_back(straight_alpha(pixel));
    }
    Display* display = system.info.x11.display;
    // For format 32, Xlib reads an array of longs even where a long has 64 bits, and the length
    // counts items, not bytes. An icon of 16 by 16 adds 2 + 256 = 258.
    XChangeProperty(display, system.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(property.data()),
                    static_cast<int>(property.size()));
}

SDL_Window* open_window(const std::string& title, Size size, std::span<const Image> icons) {
    // Hidden until it has its icon, so that the desktop never shows it without one.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, smallest_side, smallest_side);
    if (!icons.empty()) {
        // The host lists its icons from small to large, so the last is the sharpest. SDL writes
        // the same X property, so `set_icons` must come second for the full list to stand.
        set_icon(window, icons.back());
        set_icons(window, icons);
    }
    SDL_ShowWindow(window);
    return window;
}

SDL_Surface* surface_of(SDL_Window* window) {
    // SDL discards this surface when the window is resized, so it is asked for at each use and
    // never stored.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    return surface;
}

SDL_Rect whole_pixels(const Rect& rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// Returns where in `target` the part went.
SDL_Rect copy(const Image& image, const Rect& part, SDL_Surface* target, Point origin) {
    // SDL only reads a surface that is copied from.
    auto* pixels = const_cast<std::uint32_t*>(image.pixels.data());
    // RGB888 has no alpha, so the blit overwrites the target instead of blending with it.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.size.width, image.size.height, 32,
                                                             4 * image.size.width, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect from = whole_pixels(part);
    SDL_Rect to = whole_pixels({part.left + origin.x, part.top + origin.y, part.width, part.height});
    // The blit clips `to` to the target, so the caller gets only the area that was really written.
    SDL_BlitSurface(source, &from, target, &to);
    SDL_FreeSurface(source);
    return to;
}

std::optional<WindowEvent> translate_window_event(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::minimised};
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this counts as a return too. The host
        // ignores a repeated one.
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent{Kind::restored};
        case SDL_WINDOWEVENT_EXPOSED:
        // A resized window gets a new surface with nothing drawn on it, so it needs the same full
        // repaint as an exposed one.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::exposed};
        default: return std::nullopt;
    }
}

}  // namespace

Window::Video::Video() {
    // SDL turns these two into a quit event, but only where they are not being ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Raising SIGTERM sends a hangup down the same path, so closing the terminal ends the game
    // like closing the window.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });

    // The desktop groups the window with the game's menu entry by this name.
    setenv("SDL_VIDEO_X11_WMCLASS", MEWCREST_APP_ID, 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", MEWCREST_APP_ID, 1);
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL holds the screen saver off by default. Here it stays allowed until
    // `hold_off_screen_saver` says otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL asks the window manager to stop compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The message is copied before SDL shuts down. The destructor doesn't run when a
        // constructor throws, so the shutdown has to be done here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("no display to open a window on: " + reason);
    }
    // X11 takes just the changed rectangles, where OpenGL would send the whole window every time.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL turns text input on when video starts.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Size size, std::span<const Image> icons)
    : window_(open_window(title, fitted_to_desktop(size), icons), SDL_DestroyWindow) {}

Size Window::pixels() const {
    // The surface is measured because `SDL_GetWindowSize` answers in the pointer's units, which
    // differ on a dense display.
    const SDL_Surface* surface = surface_of(window_.get());
    return {surface->w, surface->h};
}

std::optional<WindowEvent> Window::wait(double milliseconds) {
    // Rounded up, so a wait of 0.4 ms sleeps for 1 and doesn't spin. Zero or less only polls for
    // events that are already there.
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::ceil(std::max(0.0, milliseconds)));
    SDL_Event event;
    // Events that mean nothing to the host don't extend the wait, as the rest is worked out afresh
    // each time. The `min` keeps the unsigned difference from wrapping: with `end` at 1000 and the
    // time at 1003, it gives 0.
    while (SDL_WaitEventTimeout(&event, static_cast<int>(end - std::min(end, SDL_GetTicks64()))) != 0) {
        if (const auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::show_all(const Image& image, Point origin) {
    SDL_Surface* surface = surface_of(window_.get());
    // The bars are filled in first, since the image may not cover the whole window and older
    // pixels would show beside it.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, bar_color.r, bar_color.g, bar_color.b));
    copy(image, {0, 0, 1.0 * image.size.width, 1.0 * image.size.height}, surface, origin);
    SDL_UpdateWindowSurface(window_.get());
}

// Relies on the surface still holding the previous image at the same origin, so `show_all` has to
// come first after a resize or an exposure.
void Window::show_changes(const Image& image, Point origin, std::span<const Rect> changed) {
    if (changed.empty()) return;
    SDL_Surface* surface = surface_of(window_.get());
    std::vector<SDL_Rect> places;
    for (const Rect& part : changed) places.push_back(copy(image, part, surface, origin));
    SDL_UpdateWindowSurfaceRects(window_.get(), places.data(), static_cast<int>(places.size()));
}

void Window::hold_off_screen_saver(bool hold) {
    if (hold) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::optional<WindowEvent> Window::translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{Kind::close};
        case SDL_WINDOWEVENT: return translate_window_event(event.window.event);
        case SDL_MOUSEMOTION: return WindowEvent{Kind::move, to_pixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer stands for one finger, so other buttons are dropped, both down and up.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::press : Kind::release,
                               to_pixels(event.button.x, event.button.y)};
        default: return std::nullopt;
    }
}

/// On a dense display the pointer's units are larger than pixels.
Point Window::to_pixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // With a window 400 units wide and a surface of 800 pixels the density is 2, so x = 150
    // becomes 300. The width's ratio serves for both axes.
    const double density = 1.0 * pixels().width / width;
    return {x * density, y * density};
}

}  // namespace host
