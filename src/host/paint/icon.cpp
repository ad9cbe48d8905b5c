#include "host/paint/icon.h"

namespace host {
namespace {

/// The side of the square that both drawings are drawn on.
constexpr double drawn_side = 512;
constexpr int largest_plain_side = 32;

}  // namespace

platform::Image draw_icon(platform::Painter& painter, int side) {
    const char* drawing = side <= largest_plain_side ? "icon/small" : "icon/mewcrest";
    const platform::DrawList items{{platform::make_figure(painter, platform::Drawing{drawing})}};
    return painter.render(items, {0, 0, drawn_side, drawn_side}, side / drawn_side);
}

}  // namespace host
