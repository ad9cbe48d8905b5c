#pragma once

#include <glib.h>

#include <memory>
#include <string>

namespace host {

/// Percent-encodes `text`, except for letters, digits, "-._~" and the marks in `kept`.
inline std::string escape(const std::string& text, const char* kept = "") {
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_uri_escape_string(text.c_str(), kept, FALSE), g_free);
    return escaped.get();
}

}  // namespace host
