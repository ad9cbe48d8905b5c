#pragma once

#include "stage/clip.h"
#include "stage/text_field.h"

namespace mewcrest {

/// A clip whose text field gets an outline of eight shifted copies. A symbol asks for it with `"class": "BorderText"`.
class BorderText : public stage::Clip {
public:
    BorderText(stage::Stage& stage, stage::SymbolPtr symbol);

    /// Colours the copies, shifts them by `borderWidth` and puts them behind the text.
    void _set(double borderWidth = 3, platform::Color borderColor = 0x000000FF);
    /// Writes the text and its outline.
    void _wirte(std::string_view value);

private:
    stage::TextField& last_text_field() const;

    stage::TextField& txt_ = last_text_field();
    std::vector<stage::TextField*> copies_;
};

}  // namespace mewcrest
