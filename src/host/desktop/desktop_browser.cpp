/*
 * Passes an address to `xdg-open` as a separate process, and ignores whatever is not a web
 * address.
 */
#include "host/desktop/desktop_browser.h"

#include <glib.h>

#include <array>
#include <memory>

#include "platform/web_address.h"

namespace host {

void DesktopBrowser::open(const std::string& url) {
    if (!platform::is_web_address(url)) return;

    // Some openers split their argument at blanks.
    constexpr const char* kept =
        G_URI_RESERVED_CHARS_GENERIC_DELIMITERS G_URI_RESERVED_CHARS_SUBCOMPONENT_DELIMITERS "%";
    // `%` is kept so that existing escapes aren't escaped twice: `%20` stays as it is, while a
    // blank becomes `%20`.
    const std::unique_ptr<char, decltype(&g_free)> address(g_uri_escape_string(url.c_str(), kept, FALSE), g_free);
    std::string opener = "xdg-open";
    std::array<char*, 3> arguments{opener.data(), address.get(), nullptr};
    g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace host
