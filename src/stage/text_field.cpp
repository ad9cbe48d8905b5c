/*
 * Rebuilds the content from one kept style at each change of markup or colour, and makes the
 * figure only when asked, dropping it whenever the content is replaced.
 */
#include "stage/text_field.h"

#include "platform/painter.h"
#include "stage/html.h"
#include "stage/stage.h"

namespace stage {

std::string TextField::text() const {
    std::string plain;
    for (const platform::TextRun& run : content_.runs) plain += run.text;
    return plain;
}

void TextField::set_text(std::string_view text) {
    set_html(escape_html(text));
}

void TextField::set_html(std::string_view html) {
    content_ = with_html_text(style_, html);
    // The view may point into html_ itself, as it does from set_color, so a copy is made first.
    html_ = std::string(html);
    figure_ = nullptr;
}

void TextField::set_color(platform::Color color) {
    style_.runs.front().color = color;
    set_html(html_);
}

bool TextField::overflows() const {
    return !stage().painter().fits(content_);
}

platform::FigurePtr TextField::figure() const {
    if (!figure_) figure_ = platform::make_figure(stage().painter(), content_);
    return figure_;
}

}  // namespace stage
