/*
 * Asks the web API of the given domain for a link and stores the reply's text as it came.
 */
#include "system/my_movie.h"

#include "common/my_util.h"

namespace mewcrest {

void MyMovie::_get_movie_url(const std::string& domain, int appID) {
    const std::string url = "http://" + domain + "/api_v1/get_movie_urlstall.php?ram=" +
                            std::to_string(MyUtil::xGetRandom(platform_.random, 1, 99999)) +
                            "&app_id=" + std::to_string(appID);
    myLoader_ = platform_.http.get(url, [this](std::optional<std::string> reply) {
        // Taken by value, so the text can be moved.
        if (reply) movie_url = std::move(*reply);
    });
}

}  // namespace mewcrest
