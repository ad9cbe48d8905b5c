// A stand-in game on the real desktop host, for the tests of the window. It prints what reaches it, and shows a blue
// stage with a square in the middle that turns from red to green at the first press.

#include <cmath>
#include <iostream>

#include "host/desktop/desktop_host.h"
#include "stage/picture.h"

namespace {

class Probe {
public:
    explicit Probe(stage::Stage& stage) : stage_(stage) {
        add_box({-1000, -1000, 3000, 3000}, 0x0000FFFF);
        add_box(square, 0xFF0000FF);

        keep(stage.activate.connect([this] { activate(); }));
        keep(stage.deactivate.connect([this] { deactivate(); }));
        keep(stage.exiting.connect([] { say("exiting"); }));
        keep(stage.root().pressed.connect([this](const auto& event) {
            say("press", event.position);
            add_box(square, 0x00FF00FF);
        }));
        keep(stage.root().moved.connect([](const auto& event) { say("move", event.position); }));
        keep(stage.root().released.connect([](const auto& event) { say("release", event.position); }));
        keep(stage.every_frame([this] {
            if (++frames_ % 6 == 0) std::cerr << "six frames\n";
        }));
    }

private:
    static constexpr platform::Rect square{220, 380, 200, 200};

    static void say(const std::string& line) { std::cout << line << std::endl; }
    static void say(const std::string& what, platform::Point at) {
        say(what + " " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)));
    }

    void keep(stage::Handle handle) { handles_.push_back(std::move(handle)); }
    void add_box(const platform::Rect& rect, platform::Color color) {
        stage_.root().emplace<stage::Picture>(stage_, platform::make_shape(platform::Box{.rect = rect, .fill = color}));
    }

    void activate() {
        say("activate");
        stage_.platform().notifications.cancel_all();
    }

    /// Leaves the frame rate alone, so that stopping the frames is up to the host.
    void deactivate() {
        say("deactivate");
        keep(stage_.after(100, [] { std::cerr << "timer\n"; }));
        ++absences_;
        stage_.platform().notifications.schedule({.id = absences_,
                                                  .delay_seconds = 3,
                                                  .title = "みゃおらん",
                                                  .body = "ねこ <" + std::to_string(absences_) + ">"});
    }

    stage::Stage& stage_;
    std::vector<stage::Handle> handles_;
    int frames_ = 0;
    int absences_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    host::DesktopHost desktop("probe", host::read_options(argc, argv).value());
    const Probe probe(desktop.stage());
    return desktop.run();
}
