#pragma once

#include "driver/finder.h"
#include "game/main.h"
#include "host/headless/headless_host.h"
#include "host/paint/screen.h"

namespace drive {

struct Options {
    host::HeadlessOptions host;
    mewcrest::Settings settings;
    /// Pixels to the stage unit, for `play` and `shot`.
    double scale = 1;
};

/// The real game on the headless host, played by touches and a clock. Destroying it is like killing the game.
class Driver {
public:
    /// Starts the game and activates it. A test can pass a `disk` that fails.
    explicit Driver(const Options& options, std::unique_ptr<host::Disk> disk = std::make_unique<host::UnsyncedDisk>());

    host::HeadlessHost host;
    mewcrest::Main& main;

    void tick(int frames = 1);
    /// One frame, drawn as the window would draw it. Returns the rectangles that were repainted.
    std::vector<platform::Rect> play();
    /// The window's pixels as `play` left them. Empty before the first `play`.
    const platform::Image& window() const;
    void wait(double milliseconds) { host.wait(milliseconds); }

    void deactivate() { host.stage.deactivate.emit(); }
    void activate() { host.stage.activate.emit(); }
    void exit() { host.stage.exiting.emit(); }

    void press(stage::Point point) { host.web.press(host.stage, point); }
    void move(stage::Point point) { host.web.move(host.stage, point); }
    void release(stage::Point point) { host.web.release(host.stage, point); }
    void tap(stage::Point point);
    /// Taps the first match that a finger can reach. Throws `std::runtime_error` when there is none.
    void tap(std::string_view path);

    Nodes find(std::string_view path) const;
    /// Where a press lands on the object, past any web view, and if it can, on none of the buttons inside it.
    std::optional<stage::Point> at(stage::Node& node) const;
    /// The same for the first match that has such a point.
    std::optional<stage::Point> at(std::string_view path) const;
    /// Every button that a finger can reach.
    Nodes buttons() const;
    Nodes texts() const;
    /// Empty during a change of scene.
    std::string_view scene() const { return main.sceneController.getStartClass(); }

    void shot(const std::filesystem::path& file);
    void sheet(const std::filesystem::path& file, const std::vector<std::string>& symbols);

private:
    void write_png(const std::filesystem::path& file, const platform::Image& image);

    double scale_;
    std::optional<host::Screen> screen_;
};

}  // namespace drive
