#pragma once

#include <chrono>
#include <optional>

#include "host/desktop/letterbox.h"
#include "host/desktop/window.h"
#include "host/paint/screen.h"

namespace host {

/// Keeps a window showing one part of the stage, painted afresh for whatever size the window has.
class Display {
public:
    Display(Window& window, platform::Painter& painter, BitmapFiles* files, const platform::Rect& area)
        : window_(window), screen_(painter, files), area_(area) {}

    const platform::Rect& area() const { return area_; }
    /// The window's pixels to the stage unit.
    double scale() const { return Letterbox(area_, window_.pixels()).scale; }
    platform::Point to_stage(platform::Point pixel) const { return Letterbox(area_, window_.pixels()).to_stage(pixel); }

    /// The window has lost its contents.
    void invalidate() { valid_ = false; }
    bool valid() const { return valid_; }
    /// Sends the window only what it lacks, and then paints what is coming while the frame, which `began` with the
    /// game's tick, has time to spare.
    void show(const platform::DrawList& items, const platform::PaintHints& hints,
              std::chrono::steady_clock::time_point began);

private:
    Window& window_;
    Screen screen_;
    platform::Rect area_;
    std::optional<Letterbox> layout_;
    bool valid_ = false;
};

}  // namespace host
