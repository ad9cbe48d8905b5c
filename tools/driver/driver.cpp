/*
 * Plays the game by hand: touches go in as presses at stage points, time moves on by host ticks,
 * and pictures come out as images or PNG files. A path leads to a touch in two steps: `find`
 * collects the visible matches, then `at` looks for a point on one of them that a press would
 * reach. `play` keeps one screen between calls and updates it, while `shot` renders the stage
 * anew.
 */
#include "driver/driver.h"

#include <chrono>
#include <fstream>

#include "driver/sheet.h"
#include "stage/text_field.h"

namespace drive {

// `main` refers to an object that the host's stage holds, so `host` has to be built first.
Driver::Driver(const Options& options, std::unique_ptr<host::Disk> disk)
    : host(options.host, std::move(disk)),
      main(host.stage.root().emplace<mewcrest::Main>(host.stage, options.settings)),
      scale_(options.scale) {
    host.web.set_scale(scale_);
    activate();
}

void Driver::tick(int frames) {
    for (; frames > 0; --frames) host.tick();
}

std::vector<platform::Rect> Driver::play() {
    // Made by the first `play`, so `window` gives an empty image until then, however many ticks
    // have passed.
    if (!screen_) {
        host::BitmapFiles* files = host.bitmap_files ? &*host.bitmap_files : nullptr;
        screen_.emplace(host.painter, files).resize(host.display(), scale_);
    }
    // Taken before the tick, so that the moment handed to the screen counts the rules' work too.
    const auto began = std::chrono::steady_clock::now();
    tick();
    stage::Stage::Frame frame = host.stage.take_frame();
    // Only the items are moved out of `frame`; its hints are still read here and below.
    std::vector<platform::Rect> changed =
        screen_->update(host.web.draw_over(std::move(frame.items)), frame.hints, began);
    screen_->paint_in_spare_time(frame.hints.coming);
    return changed;
}

const platform::Image& Driver::window() const {
    static const platform::Image none;
    return screen_ ? screen_->image() : none;
}

void Driver::tap(stage::Point point) {
    press(point);
    release(point);
}

void Driver::tap(std::string_view path) {
    const auto point = at(path);
    if (!point)
        throw std::runtime_error((find(path).empty() ? "nothing visible is " : "no finger can reach ") +
                                 std::string(path));
    tap(*point);
}

Nodes Driver::find(std::string_view path) const {
    return visible_nodes(host.stage, [path](const stage::Node& node) { return matches(node, path); });
}

// Tries twice: first for a point clear of inner buttons, then, if they cover all that can be
// reached, for one that may hit them.
std::optional<stage::Point> Driver::at(stage::Node& node) const {
    const auto uncovered = [&](stage::Point point, stage::Node&) { return host.web.view_at(point) == nullptr; };
    const auto spares_inner_buttons = [&](stage::Point point, stage::Node& hit) {
        // Stops short of `node`, which may be a button itself.
        for (stage::Node* inner = &hit; inner != &node; inner = inner->parent()) {
            if (main.myClickManager.is_button(*inner)) return false;
        }
        return uncovered(point, hit);
    };
    const auto point = touch_point(node, host.display(), spares_inner_buttons);
    return point ? point : touch_point(node, host.display(), uncovered);
}

std::optional<stage::Point> Driver::at(std::string_view path) const {
    for (stage::Node* node : find(path)) {
        if (const auto point = at(*node)) return point;
    }
    return std::nullopt;
}

Nodes Driver::buttons() const {
    // What hears a plain press over the whole display (the game's root, which notes that the player is there, or a
    // popup's cover) only keeps touches from what lies beneath: it is no button.
    const auto registered = [this](stage::Node& node) {
        if (main.myClickManager.is_button(node)) return true;
        // On a 640×960 display, a listener of 700×1000 around it is cut to the whole display and
        // left out; one of 100×100 stays.
        return node.pressed.has_listeners() && node.stage_bounds().intersected(host.display()) != host.display();
    };
    return visible_nodes(host.stage, [&](stage::Node& node) { return registered(node) && at(node); });
}

Nodes Driver::texts() const {
    return visible_nodes(host.stage,
                         [](stage::Node& node) { return dynamic_cast<stage::TextField*>(&node) != nullptr; });
}

void Driver::shot(const std::filesystem::path& file) {
    write_png(file, host.painter.render(host.web.draw_over(host.stage), host.display(), scale_));
}

void Driver::sheet(const std::filesystem::path& file, const std::vector<std::string>& symbols) {
    write_png(file, draw_sheet(host.stage, symbols, scale_));
}

void Driver::write_png(const std::filesystem::path& file, const platform::Image& image) {
    const platform::Bytes png = host.painter.encode_png(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open or write shows here too, since the stream keeps its error state.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace drive
