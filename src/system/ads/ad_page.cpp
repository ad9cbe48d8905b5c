/*
 * Loads one page, with a new random number in its address each time, and judges it by its title.
 * The owner calls request, tests the title on completion and then calls mark_completed; from then
 * on is_left_by can tell a tap from a redirect.
 */
#include "system/ads/ad_page.h"

#include <algorithm>
#include <array>

#include "platform/web_address.h"
#include "system/hub.h"

namespace mewcrest {

AdPage::AdPage(Hub& main, std::string adUrl, platform::WebView::Notices notices)
    : main_(main), adUrl_(std::move(adUrl)) {
    notices.location_changing = [ask = std::move(notices.location_changing)](const std::string& location) {
        return platform::is_web_address(location) && ask(location);
    };
    webView_ = main.platform().web_views.create(std::move(notices));
}

void AdPage::request() {
    compFlg_ = false;
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(main_.random(1, 1000));
    webView_->load(adUrl_ram_);
}

bool AdPage::looks_like_error(std::size_t first_position) const {
    constexpr std::array telltales{"404", "Not", "ページが"};
    const std::string title = webView_->title();
    return title.empty() ||
           std::ranges::any_of(telltales, [&](const char* word) { return occurs_from(title, word, first_position); });
}

bool AdPage::is_left_by(const std::string& location) const {
    // The address counts as the page itself with or without the random number.
    return compFlg_ && webView_->location() == adUrl_ram_ && location != adUrl_ram_ && location != adUrl_;
}

bool occurs_from(std::string_view text, std::string_view word, std::size_t first_position) {
    // Only the first occurrence counts: "404" in "My 404" is at 3, so it is found from 3 but not
    // from 4.
    const std::size_t position = text.find(word);
    return position != std::string_view::npos && position >= first_position;
}

}  // namespace mewcrest
