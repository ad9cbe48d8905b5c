/*
 * Turns a small part of HTML into styled text runs, escapes plain text for it, and reads hex
 * colours. with_html_text goes through its input once, cutting off a tag or a stretch of text at a
 * time and keeping a stack of open styles. The entity table serves both reading and writing, so
 * escaped text reads back unchanged.
 */
#include "stage/html.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>

namespace stage {
namespace {

using platform::TextRun;

constexpr std::array<std::pair<std::string_view, char>, 4> entities{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}};

std::string unescaped(std::string_view html) {
    std::string text;
    while (!html.empty()) {
        // Replaced text isn't looked at again, so "&amp;lt;" becomes "&lt;" and not "<". Entities
        // outside the table stay as they are written.
        const auto* entity = std::ranges::find_if(entities, [&](const auto& e) { return html.starts_with(e.first); });
        const bool found = entity != entities.end();
        text += found ? entity->second : html.front();
        html.remove_prefix(found ? entity->first.size() : 1);
    }
    return text;
}

/// The value of a tag's quoted attribute, or nothing.
std::string_view attribute(std::string_view tag, const std::string& name) {
    // The space in front keeps "size" from matching the end of a longer name. In font size="20"
    // the match is at 4 and the quote at 4 + 4 + 2 = 10.
    const std::size_t found = tag.find(' ' + name + '=');
    const std::size_t quote = found + name.size() + 2;
    if (found == std::string_view::npos || quote >= tag.size()) return {};
    const std::string_view rest = tag.substr(quote + 1);
    return rest.substr(0, rest.find(tag[quote]));
}

TextRun restyled(TextRun run, std::string_view font_tag) {
    run.color = parse_color(attribute(font_tag, "color")).value_or(run.color);
    const double size = std::strtod(std::string(attribute(font_tag, "size")).c_str(), nullptr);
    // strtod gives 0 for a missing or unreadable size, and the run then keeps the one it had.
    if (size > 0) run.size = size;
    return run;
}

/// What a <p> tag's align attribute asks for, if anything.
std::optional<platform::Align> paragraph_align(std::string_view tag) {
    const std::string_view align = attribute(tag, "align");
    if (align.empty()) return std::nullopt;
    using enum platform::Align;
    return align == "left" ? start : align == "right" ? end : center;
}

}  // namespace

std::optional<platform::Color> parse_color(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    platform::Color color = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so the whole text must have
    // been used up.
    if (std::from_chars(text.data() + 1, end, color, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#FF0000" becomes 0xFF0000FF.
    return text.size() == 7 ? (color << 8U) | 0xFFU : color;
}

platform::Text with_html_text(platform::Text style, std::string_view html) {
    // The bottom of the stack is the given style. It must exist, since write and the tags read
    // open.back().
    std::vector<TextRun> open = std::exchange(style.runs, {});
    const auto write = [&](std::string text) {
        style.runs.push_back(open.back());
        style.runs.back().text = std::move(text);
    };
    while (!html.empty()) {
        const std::size_t close = html.find('>');
        if (html.front() != '<' || close == std::string_view::npos) {
            // Searching from 1 steps over a stray "<" at the front, so the loop always moves on.
            const std::string_view text = html.substr(0, html.find('<', 1));
            write(unescaped(text));
            html.remove_prefix(text.size());
            continue;
        }
        const std::string_view tag = html.substr(1, close - 1);
        const std::string_view kind = tag.substr(0, tag.find_first_of(" /", 1));
        html.remove_prefix(close + 1);
        if (kind == "font") open.push_back(restyled(open.back(), tag));
        if (kind == "b") open.emplace_back(TextRun(open.back())).bold = true;
        // The size check keeps the base style when there are surplus closing tags.
        if ((kind == "/font" || kind == "/b") && open.size() > 1) open.pop_back();
        // A paragraph breaks the line only after earlier text, so the first one leaves no blank
        // line on top.
        if (kind == "br" || (kind == "p" && !style.runs.empty())) write("\n");
        if (kind == "p") style.align = paragraph_align(tag).value_or(style.align);
    }
    return style;
}

std::string escape_html(std::string_view text) {
    std::string html;
    for (const char letter : text) {
        const auto* entity = std::ranges::find(entities, letter, &std::pair<std::string_view, char>::second);
        html += entity != entities.end() ? entity->first : std::string_view(&letter, 1);
    }
    return html;
}

}  // namespace stage
