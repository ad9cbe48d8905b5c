#include "host/desktop/desktop_browser.h"

#include <glib.h>

#include <array>

#include "host/desktop/escape.h"

namespace host {
namespace {

bool is_web_address(const std::string& url) {
    const auto begins = [&](std::string_view start) {
        return g_ascii_strncasecmp(url.c_str(), start.data(), start.size()) == 0;
    };
    return begins("http://") || begins("https://");
}

}  // namespace

void DesktopBrowser::open(const std::string& url) {
    if (!is_web_address(url)) return;

    // Some openers split their argument at blanks.
    std::string address =
        escape(url, G_URI_RESERVED_CHARS_GENERIC_DELIMITERS G_URI_RESERVED_CHARS_SUBCOMPONENT_DELIMITERS "%");
    std::string opener = "xdg-open";
    std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace host
