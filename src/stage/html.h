#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/figure.h"

namespace stage {

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<platform::Color> parse_color(std::string_view text);

/// `style`, whose one run gives the type, filled with html text: `<font color size>`, `<b>`, `<br>` and `<p align>`.
/// Other tags are skipped.
platform::Text with_html_text(platform::Text style, std::string_view html);

std::string escape_html(std::string_view text);

}  // namespace stage
