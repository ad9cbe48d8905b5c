#pragma once

#include <pango/pango.h>

#include <mutex>
#include <string>

#include "host/paint/cairo_handles.h"

namespace host {

/// Lays text out in the game's typeface. The layout doesn't depend on the scale it is painted at. Any thread may call
/// it, one at a time.
class Typesetter {
public:
    static constexpr const char* typeface = "MotoyaLMaru";

    Typesetter();

    bool fits(const platform::Text& text) const;
    void paint(cairo_t* cr, const platform::Text& text) const;
    /// The fonts that texts are painted with, told apart by their files: the typeface and its stand-ins for what it
    /// lacks, as fontconfig finds them for Japanese, each with its size and when it last changed.
    std::string fonts() const;

private:
    GRef<PangoLayout> lay_out(const platform::Text& text) const;

    /// Pango serves one thread at a time.
    mutable std::mutex using_;
    GRef<PangoContext> context_;
};

}  // namespace host
