#pragma once

#include "ane/brightloom/tweet/tweet_ane.h"
#include "stage/signal.h"

namespace mewcrest {

/// Shares a line about the game: through the system's share sheet, else the native extension, else the app service's
/// share page. A share that fails ends silently.
class MyTweet {
public:
    MyTweet(platform::Platform& platform, std::string domain, std::string appName, const std::string& appPrefix);

    /// Shares `str` with the share link.
    void _send_for_movie(const std::string& str, const std::string& movie_url);
    /// Shares `str` with a photo. The share page can't take the photo.
    void _send_for_image(const std::string& str, const platform::Image& bitmapdata);

    /// The sheet has closed, or the share page has been opened. The extension reports nothing.
    stage::Signal<> completed;

private:
    std::string share_text(const std::string& str) const;
    void send(const std::string& text, const std::string& link, const platform::Image* picture);
    void open_sheet(const std::string& text, const std::string& link, const platform::Image* picture);
    /// Forgets the last sheet, and returns what the next one calls as it closes.
    std::function<void()> replaceSocailUI();
    void open_share_page(const std::string& message);
    bool has_extension() const;

    platform::Platform& platform_;
    std::string domain_;
    std::string appName_;
    /// The path of the game's page at the app service.
    std::string appPrefix_;
    TweetANE tweetANE_;
    /// Listens to the latest sheet only.
    stage::Handle socialTW_;
};

}  // namespace mewcrest
