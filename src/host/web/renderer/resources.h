#pragma once

#include <map>

#include "host/web/fetcher.h"
#include "platform/figure.h"

namespace host {

/// `reference` as seen from the page at `base`. Empty unless that is an http or https address.
std::string resolve(const std::string& base, std::string reference);

/// The body as UTF-8, from the character set that the reply or the text's beginning names.
std::string text_of(const Reply& reply);

/// The style sheets and pictures of one page. What has not come in a few seconds is done without.
class Resources {
public:
    /// Starts fetching, so that the pictures come side by side.
    void request(const std::string& url);

    /// These two wait for it. What is missing or damaged is empty.
    std::string style_sheet(const std::string& url);
    const platform::Image& picture(const std::string& url);

private:
    static constexpr std::size_t most_requests = 100;
    static constexpr std::chrono::seconds patience{3};

    const Reply* await(const std::string& url);

    RealTime::time_point deadline_ = RealTime::now() + patience;
    Fetcher fetcher_;
    std::map<std::string, Transfer> transfers_;
    std::map<std::string, platform::Image> pictures_;
};

}  // namespace host
