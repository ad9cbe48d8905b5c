#pragma once

#include "platform/http.h"
#include "platform/platform.h"

namespace mewcrest {

/// Holds the share link: the address of the game's trailer, which the app service hands out.
class MyMovie {
public:
    explicit MyMovie(platform::Platform& platform) : platform_(platform) {}

    /// Starts one fetch, in place of any that is under way. A failure leaves the link as it is.
    void _get_movie_url(const std::string& domain, int appID);

    /// Empty until a fetch has brought it.
    std::string movie_url;

private:
    platform::Platform& platform_;
    std::unique_ptr<platform::HttpRequest> myLoader_;
};

}  // namespace mewcrest
