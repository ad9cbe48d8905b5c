#include "host/desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "host/paint/icon.h"

namespace host {
namespace {

/// In milliseconds. Notifications and requests are looked at this often while there are no frames.
constexpr double longest_sleep = 500;
/// The title bar, the task bar and the window switcher each take the nearest.
constexpr std::array window_icon_sides{16, 24, 32, 48, 64, 128};

std::vector<platform::Image> window_icons(platform::Painter& painter) {
    std::vector<platform::Image> icons;
    icons.reserve(window_icon_sides.size());
    for (const int side : window_icon_sides) icons.push_back(draw_icon(painter, side));
    return icons;
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, const Options& options)
    : folder_(options.data),
      bitmap_files_(BitmapFiles::folder_in(options.cache), painter_.libraries()),
      window_(title, options.screen, window_icons(painter_)),
      device_(window_, options.screen),
      display_(window_, painter_, &bitmap_files_, stage::visible_area(options.screen)),
      share_(browser_, options.compose_page, options.data / "shared"),
      platform_{.assets = assets_,
                .audio = audio_,
                .browser = browser_,
                .clock = clock_,
                .device = device_,
                .files = files_,
                .http = web_,
                .notifications = notifications_,
                .painter = painter_,
                .push = push_,
                .random = random_,
                .share = share_,
                .stores = stores_,
                .web_views = web_,
                .deliver_completions = [this] { deliver_completions(); }} {}

int DesktopHost::run() {
    try {
        set_in_front(true);
        while (!device_.exit_code()) {
            advance();
            handle_events();
        }
    } catch (const platform::AssetError&) {
        // The fault is not in the player's progress, and the game saves that as it is put away.
        set_in_front(false);
        throw;
    }
    return *device_.exit_code();
}

void DesktopHost::advance() {
    const auto began = std::chrono::steady_clock::now();
    const double now = clock_.counter();
    const bool frame_due = has_frames() && now >= next_frame_;
    if (frame_due) {
        // No frame is skipped, and time that is lost is not made up for in a rush: the game slows down instead.
        const double period = 1000.0 / stage_.frame_rate();
        next_frame_ = std::max(next_frame_ + period, now + period / 2);
        stage_.tick();
    } else {
        stage_.run_due();
    }

    if (!in_front_) {
        notifications_.show_due();
    } else if (frame_due || !display_.valid()) {
        stage::Stage::Frame frame = stage_.take_frame();
        display_.show(web_.draw_over(std::move(frame.items)), frame.hints, began);
    }
}

double DesktopHost::time_to_sleep() const {
    const double now = clock_.counter();
    const double latest = has_frames() ? next_frame_ : now + longest_sleep;
    return std::min({latest, stage_.next_due().value_or(latest), audio_.next_due().value_or(latest)}) - now;
}

/// Sleeps until something is due or happens, and then takes all the events that have gathered.
void DesktopHost::handle_events() {
    for (double sleep = time_to_sleep(); !device_.exit_code(); sleep = 0) {
        const std::optional<WindowEvent> event = window_.wait(sleep);
        if (!event) return;
        handle(*event);
    }
}

void DesktopHost::handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    const platform::Point point = display_.to_stage(event.point);
    switch (event.kind) {
        case Kind::press:
            if (in_front_ && display_.area().contains(point)) web_.press(stage_, point);
            break;
        case Kind::move: web_.move(stage_, point); break;
        case Kind::release: web_.release(stage_, point); break;
        case Kind::minimised: set_in_front(false); break;
        case Kind::restored: set_in_front(true); break;
        case Kind::exposed: display_.invalidate(); break;
        case Kind::close: close(); break;
    }
}

void DesktopHost::set_in_front(bool in_front) {
    if (in_front == in_front_) return;
    in_front_ = in_front;
    if (in_front) {
        audio_.set_asleep(false);
        stage_.activate.emit();
    } else {
        // A window that is gone never hears the button come up.
        web_.drop_touch();
        stage_.release(stage_.pointer());
        stage_.deactivate.emit();
        audio_.set_asleep(true);
    }
    device_.set_in_front(in_front);
}

void DesktopHost::close() {
    set_in_front(false);
    stage_.exiting.emit();
    if (!device_.exit_code()) device_.exit(0);
}

void DesktopHost::deliver_completions() {
    audio_.deliver_completions();
    share_.deliver_completions();
    web_.set_scale(display_.scale());
    web_.deliver_completions();
}

}  // namespace host
