#pragma once

#include <string>
#include <string_view>

namespace platform {

/// An http or https address that names a host. Nothing else is ever loaded or handed to the browser.
bool is_web_address(std::string_view url);

/// `text` as the value of a query field: letters, digits and "-._" stay, every other byte becomes %XX.
std::string percent_encoded(std::string_view text);

}  // namespace platform
