/*
 * Each call starts again from the stored template, but later pairs also search the values already
 * filled in.
 */
#include "common/text_replace.h"

namespace mewcrest {

void TextReplace::replace(Values values) const {
    std::string html = baseText_;
    for (const auto& [placeholder, value] : values) {
        const std::size_t at = html.find(placeholder);
        if (at != std::string::npos) html.replace(at, placeholder.size(), value);
    }
    target_.set_html(html);
}

}  // namespace mewcrest
