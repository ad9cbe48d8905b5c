/*
 * Each post goes to the native extension through one private method, which takes the picture by
 * pointer so that null means text only. Exceptions end there: the caller gets the message as a
 * string, and an empty string stands for success.
 */
#include "ane/brightloom/tweet/tweet_ane.h"

#include <stdexcept>

#include "platform/painter.h"

namespace mewcrest {

std::string TweetANE::tweet_text(const std::string& text) {
    return tweet(text, nullptr);
}

std::string TweetANE::tweet_img(const std::string& text, const platform::Image& bitmapData) {
    return tweet(text, &bitmapData);
}

std::string TweetANE::tweet(const std::string& text, const platform::Image* picture) {
    try {
        platform::Post post;
        post.text = text;
        if (picture != nullptr) post.picture = shared_picture(platform_.painter, *picture);
        platform_.share.call_extension("ane.brightloom.tweet.TweetANE", "tweet", post);
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

platform::SharedPicture shared_picture(platform::Painter& painter, const platform::Image& image) {
    // An image without pixels is refused before encoding. Inside tweet the exception becomes the
    // returned message.
    if (image.pixels.empty()) throw std::invalid_argument("there is no picture to share");
    return {painter.encode_png(image), image.size.width, image.size.height};
}

}  // namespace mewcrest
