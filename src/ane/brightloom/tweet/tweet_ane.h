#pragma once

#include <string>

#include "platform/figure.h"
#include "platform/platform.h"
#include "platform/share.h"

namespace mewcrest {

/// The game's side of the native share extension. Each call answers with its failure's message, or with nothing.
class TweetANE {
public:
    explicit TweetANE(platform::Platform& platform) : platform_(platform) {}

    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const platform::Image& bitmapData);

private:
    std::string tweet(const std::string& text, const platform::Image* picture);

    platform::Platform& platform_;
};

/// `image` as a post carries it: a PNG, with its size.
platform::SharedPicture shared_picture(platform::Painter& painter, const platform::Image& image);

}  // namespace mewcrest
