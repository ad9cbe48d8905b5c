/*
 * Both public calls build their text with share_text and hand it to send, which picks the route.
 * The sheet takes text, link and picture separately. The other routes take one string, so the link
 * is appended there, and the share page goes without the picture.
 */
#include "common/my_tweet.h"

#include "platform/browser.h"
#include "platform/device.h"
#include "platform/web_address.h"

namespace mewcrest {

MyTweet::MyTweet(platform::Platform& platform, std::string domain, std::string appName, const std::string& appPrefix)
    : platform_(platform),
      domain_(std::move(domain)),
      appName_(std::move(appName)),
      appPrefix_("bl-" + appPrefix),
      tweetANE_(platform) {}

void MyTweet::_send_for_movie(const std::string& str, const std::string& movie_url) {
    send(share_text(str) + "\n\n", movie_url, nullptr);
}

void MyTweet::_send_for_image(const std::string& str, const platform::Image& bitmapdata) {
    send(share_text(str), "", &bitmapdata);
}

std::string MyTweet::share_text(const std::string& str) const {
    const std::string app_link = domain_.empty() ? "" : "\nアプリ→http://" + domain_ + "/" + appPrefix_;
    return appName_ + "\n" + str + app_link;
}

void MyTweet::send(const std::string& text, const std::string& link, const platform::Image* picture) {
    try {
        if (platform_.share.has_sheet()) {
            open_sheet(text, link, picture);
        } else if (!has_extension()) {
            open_share_page(text + link);
        } else if (picture != nullptr) {
            // Leaving the link out loses nothing, since _send_for_image passes an empty one.
            tweetANE_.tweet_img(text, *picture);
        } else {
            tweetANE_.tweet_text(text + link);
        }
    } catch (const std::exception&) {
        // The player can simply share again.
    }
}

void MyTweet::open_sheet(const std::string& text, const std::string& link, const platform::Image* picture) {
    platform::Post post{text, link, std::nullopt};
    if (picture != nullptr) post.picture = shared_picture(platform_.painter, *picture);
    platform_.share.open_sheet(post, replaceSocailUI());
}

// Each sheet gets a signal of its own, held by the returned callback. socialTW_ keeps just one
// connection, so a late close of an earlier sheet no longer reaches completed.
std::function<void()> MyTweet::replaceSocailUI() {
    stage::Signal<> closed;
    socialTW_ = closed.connect([this] { completed.emit(); });
    return [closed] { closed.emit(); };
}

void MyTweet::open_share_page(const std::string& message) {
    // Without a domain there is no page to open, and completed isn't emitted.
    if (domain_.empty()) return;
    // The message holds line breaks and Japanese text, which can't stand unencoded in a query.
    platform_.browser.open("http://" + domain_ + "/api_v1/tw_common.php?in_msg=" + platform::percent_encoded(message));
    completed.emit();
}

bool MyTweet::has_extension() const {
    const platform::DeviceFacts& facts = platform_.device.facts();
    return facts.maker.find("iOS") == std::string::npos && facts.os.find("Windows") == std::string::npos;
}

}  // namespace mewcrest
