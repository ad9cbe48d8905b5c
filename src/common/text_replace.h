#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "stage/text_field.h"

namespace mewcrest {

/// Fills a text field from an html template whose placeholders are runs of one capital letter, such as "AAAAAA".
class TextReplace {
public:
    using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    /// Without `baseText`, the field's own html text is the template.
    explicit TextReplace(stage::TextField& target, std::string baseText = {})
        : target_(target), baseText_(baseText.empty() ? std::string(target.html()) : std::move(baseText)) {}

    /// Writes the template with the first occurrence of each placeholder replaced.
    void replace(Values values) const;

private:
    stage::TextField& target_;
    std::string baseText_;
};

}  // namespace mewcrest
