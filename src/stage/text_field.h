#pragma once

#include <string_view>

#include "stage/node.h"

namespace stage {

/// A box of text. A line feed or a carriage return breaks the line.
class TextField : public Node {
public:
    /// `style` gives the area and the layout, and its one run the type.
    TextField(Stage& stage, platform::Text style) : Node(stage), style_(std::move(style)), content_(style_) {}

    /// The text without its markup.
    std::string text() const;
    void set_text(std::string_view text);

    const std::string& html() const { return html_; }
    void set_html(std::string_view html);

    const platform::Text& style() const { return style_; }
    /// Changes the colour of all text that its markup doesn't colour.
    void set_color(platform::Color color);

    bool overflows() const;

private:
    platform::FigurePtr figure() const override;

    platform::Text style_;
    platform::Text content_;
    std::string html_;
    mutable platform::FigurePtr figure_;
};

}  // namespace stage
