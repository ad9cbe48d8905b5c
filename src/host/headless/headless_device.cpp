#include "host/headless/headless_device.h"

namespace host {

void HeadlessDevice::open(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) log_.add({"open_url", {{"url", url}}});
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

void HeadlessDevice::subscribe(std::function<void(const std::string&)> on_token) {
    token_ = completions_.post([on_token = std::move(on_token)] { on_token(push_token); });
}

void HeadlessDevice::open_sheet(const platform::Post& post, std::function<void()> on_closed) {
    log_share(post, "sheet");
    sheet_ = completions_.post(std::move(on_closed));
}

void HeadlessDevice::call_extension(std::string_view extension, std::string_view function, const platform::Post& post) {
    log_share(post, std::string(extension) + ":" + std::string(function));
}

void HeadlessDevice::log_share(const platform::Post& post, const std::string& route) {
    log_.add(
        {"share", {{"text", post.text}, {"url", post.url}, {"picture", post.picture.has_value()}, {"route", route}}});
}

}  // namespace host
