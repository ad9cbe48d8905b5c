#pragma once

#include <memory>
#include <string>

#include "platform/web_view.h"

namespace mewcrest {

class Hub;

/// One page of the app service in a web view: what the ad slots and the overlays have in common.
class AdPage {
public:
    /// `notices.location_changing` hears only of http and https addresses; all others are cancelled.
    AdPage(Hub& main, std::string adUrl, platform::WebView::Notices notices);

    platform::WebView& view() const { return *webView_; }

    /// Asks for the page, with a random number that keeps caches out of the way.
    void request();
    /// The page last asked for has arrived, and is a real one.
    bool completed() const { return compFlg_; }
    void mark_completed() { compFlg_ = true; }

    /// The title test: an error page has no title, or one with a telltale word whose first occurrence is at
    /// `first_position` or later.
    bool looks_like_error(std::size_t first_position) const;
    /// Going to `location` would lead away from the completed page, as it was asked for.
    bool is_left_by(const std::string& location) const;

private:
    Hub& main_;
    std::string adUrl_;
    /// The address last asked for.
    std::string adUrl_ram_;
    bool compFlg_ = false;
    std::unique_ptr<platform::WebView> webView_;
};

/// Whether `word` is in `text`, and first occurs at `first_position` or later.
bool occurs_from(std::string_view text, std::string_view word, std::size_t first_position);

}  // namespace mewcrest
