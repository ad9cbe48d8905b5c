/*
 * Draws chosen frames of symbols side by side into one image. Every entry is first turned into a
 * still pose and measured, and the union of the measurements becomes the size of all cells. From
 * that size and the number of poses follow the columns and the page, and then each pose is shifted
 * into its cell.
 */
#include "driver/sheet.h"

#include <cmath>

#include "platform/painter.h"

namespace drive {
namespace {

using platform::Rect;

constexpr platform::Color paper = 0xF7F3E6FF;
// In stage units, as it is added before the scale applies.
constexpr double gap = 10;
/// Anything wider is a sheet laid over the whole display, such as a popup's dimming.
constexpr double widest_picture = 2000;

/// The frame as one picture, so that no script runs and nested symbols follow their parent.
platform::FigurePtr pose_of(stage::Stage& stage, const std::string& entry) {
    // The last colon divides the entry, so "cat:3" is frame 3 of "cat". Without a colon `substr`
    // takes the whole entry and the frame is 1.
    const std::size_t colon = entry.rfind(':');
    const stage::SymbolPtr symbol = stage.library().symbol(entry.substr(0, colon));
    // `atoi` gives 0 for text that is no number, so "cat:" and "cat:x" fail the range check below.
    const int frame = colon == std::string::npos ? 1 : std::atoi(entry.c_str() + colon + 1);
    if (frame < 1 || frame > symbol->frames) throw std::invalid_argument("there is no frame \"" + entry + "\"");
    return symbol->pose(stage.painter(), frame);
}

Rect extent_of(platform::Painter& painter, const platform::Figure& pose) {
    // Works on a copy of the layers: the very wide ones are left out of the measurement, but stay
    // in the pose that is drawn.
    std::vector<platform::Layer> layers = pose.layers;
    std::erase_if(layers,
                  [&](const platform::Layer& layer) { return painter.bounds(*layer.shape).width > widest_picture; });
    return platform::make_figure(painter, std::move(layers))->bounds;
}

}  // namespace

platform::Image draw_sheet(stage::Stage& stage, const std::vector<std::string>& entries, double scale) {
    if (entries.empty()) throw std::invalid_argument("a sheet needs a symbol");
    std::vector<platform::FigurePtr> poses;
    Rect cell;
    for (const std::string& entry : entries)
        cell = cell.united(extent_of(stage.painter(), *poses.emplace_back(pose_of(stage, entry))));
    cell = cell.grown(gap);

    const auto count = static_cast<double>(poses.size());
    // Aims at a page 1.4 times as wide as high. Ten square cells give sqrt(14), about 3.7, hence 4
    // columns and 3 rows. The check for no entries keeps `count` at 1 or more, which `clamp` needs
    // for its limits to be in order.
    const double columns = std::clamp(std::ceil(std::sqrt(count * 1.4 * cell.height / cell.width)), 1.0, count);
    const Rect page{0, 0, columns * cell.width, std::ceil(count / columns) * cell.height};

    platform::DrawList items{{platform::make_figure(stage.painter(), platform::Box{.rect = page, .fill = paper})}};
    for (double index = 0; const platform::FigurePtr& pose : poses) {
        const Rect place{std::fmod(index, columns) * cell.width, std::floor(index / columns) * cell.height, cell.width,
                         cell.height};
        // Subtracting the cell's own corner moves it onto `place`. The shift is the same for each
        // pose within its cell, so their origins line up across the sheet.
        items.push_back({pose, platform::Matrix::translation(place.left - cell.left, place.top - cell.top), {}, place});
        ++index;
    }
    return stage.painter().render(items, page, scale);
}

}  // namespace drive
