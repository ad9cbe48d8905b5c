/*
 * Wires the headless parts into one platform for the stage, and drives the stage by moving the
 * virtual clock before running frames or timers.
 */
#include "host/headless/headless_host.h"

#include <algorithm>

namespace host {

HeadlessHost::HeadlessHost(const HeadlessOptions& options, std::unique_ptr<Disk> disk)
    : clock(options.now),
      random(options.seed),
      assets(options.assets),
      folder(options.data, std::move(disk)),
      device(options.facts, events, completions),
      platform{.assets = assets,
               .audio = audio,
               .browser = device,
               .clock = clock,
               .device = device,
               .files = files,
               .http = web,
               .notifications = device,
               .painter = painter,
               .push = device,
               .random = random,
               .share = device,
               .stores = stores,
               .web_views = web,
               .deliver_completions = [this] {
                   // Sounds end first, so whatever their callbacks post is already queued when the
                   // completions are delivered.
                   audio.deliver();
                   completions.deliver();
                   web.settle();
                   web.deliver_completions();
               }} {
    if (!options.cache.empty()) bitmap_files.emplace(BitmapFiles::folder_in(options.cache), painter.libraries());
}

void HeadlessHost::tick() {
    clock.advance(frame_length);
    stage.tick();
}

void HeadlessHost::wait(double milliseconds) {
    while (milliseconds > 0) {
        // Steps from timer to timer: with 100 ms to wait and a timer due in 30, the clock moves by
        // 30, then 70 if no other is due. The floor of 1 ms keeps an overdue timer from stopping
        // the loop's progress, and the last step never passes the time asked for.
        const double until_timer = stage.next_due().value_or(clock.counter() + milliseconds) - clock.counter();
        const double step = std::min(std::max(until_timer, 1.0), milliseconds);
        clock.advance(step);
        milliseconds -= step;
        stage.run_due();
    }
}

}  // namespace host
