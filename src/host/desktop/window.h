#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/figure.h"

struct SDL_Window;
union SDL_Event;

namespace host {

/// What the player or the desktop did to the window.
struct WindowEvent {
    enum class Kind { press, move, release, minimised, restored, exposed, close };

    Kind kind;
    /// Of the pointer, in the window's pixels.
    platform::Point point;
};

/// The game's window. SIGINT, SIGTERM and SIGHUP arrive as a request to close it.
class Window {
public:
    /// Opens as large as `size`, or as the desktop allows, with its icon in several sizes, the largest last. Throws
    /// when there is no display.
    Window(const std::string& title, platform::Size size, std::span<const platform::Image> icons);

    platform::Size pixels() const;
    /// The next event, or nothing if there is none within `milliseconds`.
    std::optional<WindowEvent> wait(double milliseconds);

    /// Shows `image` with its corner at `origin`, and bars round it.
    void show_all(const platform::Image& image, platform::Point origin);
    /// Shows only the parts `changed` of it.
    void show_changes(const platform::Image& image, platform::Point origin, std::span<const platform::Rect> changed);

    void hold_off_screen_saver(bool hold);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    std::optional<WindowEvent> translate(const SDL_Event& event) const;
    platform::Point to_pixels(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
};

}  // namespace host
