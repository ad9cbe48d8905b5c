#pragma once

#include <pango/pango.h>

#include <mutex>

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

private:
    GRef<PangoLayout> lay_out(const platform::Text& text) const;

    /// Pango serves one thread at a time.
    mutable std::mutex using_;
    GRef<PangoContext> context_;
};

}  // namespace host
