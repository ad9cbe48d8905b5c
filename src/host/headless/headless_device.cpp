/*
 * Requests are written to the event log, and callbacks are posted to the completions, so they run
 * when those are delivered and not inside the call that asked for them.
 */
#include "host/headless/headless_device.h"

#include "platform/web_address.h"

namespace host {

void HeadlessDevice::open(const std::string& url) {
    // Any other address is dropped without an entry in the log.
    if (platform::is_web_address(url)) log_.add({"open_url", {{"url", url}}});
}

void HeadlessDevice::schedule(const platform::Notification& notification) {
    log_.add({"notify",
              {{"id", notification.id},
               {"title", notification.title},
               {"body", notification.body},
               {"delay", notification.delay_seconds}}});
}

std::vector<std::string> HeadlessDevice::styles() const {
    return is_ios() ? std::vector<std::string>{"alert", "sound", "badge"} : std::vector<std::string>{};
}

void HeadlessDevice::subscribe(Handlers handlers) {
    // The handle is kept in token_, where a second subscription replaces the first one's.
    token_ = completions_.post([handlers = std::move(handlers)] { handlers.token(push_token); });
}

void HeadlessDevice::open_sheet(const platform::Post& post, std::function<void()> on_closed) {
    log_share(post, "sheet");
    sheet_ = completions_.post(std::move(on_closed));
}

void HeadlessDevice::call_extension(std::string_view extension, std::string_view function, const platform::Post& post) {
    log_share(post, std::string(extension) + ":" + std::string(function));
}

void HeadlessDevice::log_share(const platform::Post& post, const std::string& route) {
    Event event{"share",
                {{"text", post.text}, {"url", post.url}, {"picture", post.picture.has_value()}, {"route", route}}};
    // Sizes are there only with a picture, so check "picture" before reading them: fields.at()
    // throws for a missing name.
    if (post.picture) event.fields.insert({{"width", post.picture->width}, {"height", post.picture->height}});
    log_.add(std::move(event));
}

}  // namespace host
