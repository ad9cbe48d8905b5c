#include "host/desktop/display.h"

namespace host {

// Fits the stage to the window's present size, updates the painted image, and sends either the
// changed parts or everything. The image is resized only when the scale changes; a mere shift of
// the origin just calls for a full send.
void Display::show(const platform::DrawList& items, const platform::PaintHints& hints,
                   std::chrono::steady_clock::time_point began) {
    const Letterbox layout(area_, window_.pixels());
    if (!layout_ || layout_->scale != layout.scale) screen_.resize(area_, layout.scale);
    if (layout_ != layout) invalidate();
    layout_ = layout;

    const std::vector<platform::Rect> changed = screen_.update(items, hints, began);
    if (valid_) {
        window_.show_changes(screen_.image(), layout.origin, changed);
    } else {
        window_.show_all(screen_.image(), layout.origin);
    }
    valid_ = true;
    screen_.paint_in_spare_time(hints.coming);
}

}  // namespace host
