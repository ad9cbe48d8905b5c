/*
 * Obtains push tokens from the device and reports them to a web host with an HTTP GET. The
 * environment is found once, at construction, by text search in `app.xml`, and `_regist` returns
 * at once without it. A call that passes the time gap and finds supported styles subscribes with
 * handlers that lead back here, where the token handler builds the request. Progress is appended
 * to the text field, if there is one.
 */
#include "system/lp_push_ios.h"

#include "platform/assets.h"
#include "platform/web_address.h"
#include "stage/text_field.h"
#include "system/hub.h"

namespace mewcrest {
namespace {

constexpr int shortest_gap_sec = 60;

bool erase_first(std::string& text, std::string_view piece) {
    const std::size_t position = text.find(piece);
    if (position == std::string::npos) return false;
    text.erase(position, piece.size());
    return true;
}

std::string entry(const std::string& environment) {
    return "<string>" + environment + "</string>";
}

}  // namespace

std::optional<std::string> push_environment(std::string descriptor) {
    // Blanks go first, since the searches below need an exact match: `<string> production
    // </string>` becomes `<string>production</string>`.
    for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"}) {
        while (erase_first(descriptor, blank)) {
        }
    }
    // A commented-out entry contains the very text that is searched for next, so it has to go
    // before that.
    for (const char* environment : {"development", "production"})
        erase_first(descriptor, "<!--" + entry(environment) + "-->");
    // If both entries remain, "production" wins by being tried first.
    for (const char* environment : {"production", "development"}) {
        const std::size_t position = descriptor.find(entry(environment));
        if (position != std::string::npos && position > 0) return environment;
    }
    return std::nullopt;
}

LpPushIOS::LpPushIOS(Hub& main, std::string app_id, std::string client_id, std::string domain, stage::TextField* log)
    : main_(main),
      app_id_(std::move(app_id)),
      client_id_(std::move(client_id)),
      domain_(std::move(domain)),
      log_(log),
      apn_div_(push_environment(main.platform().assets.read("app.xml"))) {
    if (!apn_div_) logAdd("ERROR:app.xml\n");
}

void LpPushIOS::_regist() {
    if (!apn_div_) return;
    const std::int64_t now = main_.now_seconds();
    if (now - regDate_ < shortest_gap_sec) {
        logAdd("\n _reggistZUMI" + std::to_string(now - regDate_));
        return;
    }
    logAdd("\n _regist");
    // Noted before the support check, so a try on a platform without notifications also starts the
    // 60 seconds.
    regDate_ = now;

    platform::Push& remoteNot = main_.platform().push;
    if (remoteNot.styles().empty()) {
        logAdd("\n Remote Notifications not supported on this Platform !");
        return;
    }
    logAdd("\n Remote Notifications OK !");
    remoteNot.subscribe(handlers());
}

platform::Push::Handlers LpPushIOS::handlers() const {
    // `self_` is the sole owner of the shared pointer, so once this object is gone `lock` yields
    // nothing and a late event is dropped. The first star of `**alive` gives the stored pointer,
    // the second the object.
    const auto while_alive = [self = std::weak_ptr(self_)](auto handler) {
        return [self, handler](const auto&... event) {
            if (const auto alive = self.lock()) handler(**alive, event...);
        };
    };
    return {.token = while_alive(std::mem_fn(&LpPushIOS::send_token)),
            .notification = while_alive([](LpPushIOS& push, const std::string& type) { push.logAdd("\n " + type); }),
            .status = while_alive([](LpPushIOS& push, const std::string& level, const std::string& code) {
                push.logAdd("\n " + level + " " + code);
            })};
}

void LpPushIOS::send_token(const std::string& token) {
    using platform::percent_encoded;
    // The token itself is no matter for a log.
    logAdd("\n tokenHandler");
    // `apn_div_` has a value here, because `_regist` checks it before it hands out the handlers.
    const std::string url = "http://" + domain_ + "/APN/regist.php?registration_id=" + percent_encoded(token) +
                            "&app_id=" + percent_encoded(app_id_) + "&client_id=" + percent_encoded(client_id_) +
                            "&apn_div=" + *apn_div_;
    requests_.push_back(main_.platform().http.get(url, [this](const std::optional<std::string>& reply) {
        logAdd(reply ? "\n registered" : "\n not registered");
    }));
}

void LpPushIOS::logAdd(const std::string& message) {
    if (log_ != nullptr) log_->set_text(log_->text() + message + "\n");
}

}  // namespace mewcrest
