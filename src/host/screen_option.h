/*
 * Turns a size such as 1280x720 into numbers, and throws when it is malformed or out of range.
 */
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/geometry.h"

namespace host {

/// Reads the value of `--screen`.
inline platform::Size parse_screen(const std::string& text) {
    const auto sensible = [](int pixels) { return pixels >= 100 && pixels <= 8192; };
    platform::Size size;
    char times = 0;
    std::istringstream in(text);
    in >> size.width >> times >> size.height;
    // Reading the height must reach the end of the text, so 800x600px is refused.
    if (!in || !in.eof() || times != 'x' || !sensible(size.width) || !sensible(size.height)) {
        throw std::invalid_argument("--screen: \"" + text + "\" is not WxH with each from 100 to 8192");
    }
    return size;
}

}  // namespace host
