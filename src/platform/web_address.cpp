/*
 * Checks the start of a web address and escapes text for a query, both byte by byte and without
 * keeping state.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool is_web_address(std::string_view url) {
    const auto lower_case = [](unsigned char letter) { return std::tolower(letter); };
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower_case)) continue;
        return url.size() > scheme.size() && url.find_first_of("/\\?#:", scheme.size()) != scheme.size();
    }
    return false;
}

std::string percent_encoded(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The range test comes first, so that no locale can make a byte above 0x7F count as a
        // letter.
        if (byte < 0x80 && (std::isalnum(byte) != 0 || letter == '-' || letter == '.' || letter == '_')) {
            encoded += letter;
        } else {
            // A space is byte 32: 32 / 16 = 2 and 32 % 16 = 0 give "%20".
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace platform
