#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// 0xRRGGBBAA.
using Color = std::uint32_t;

/// A colour transform: red, green and blue become `multiplier * value + offset`, on a scale of 0 to 1.
struct Tint {
    double multiplier = 1;
    double offset = 0;
    double alpha = 1;

    bool operator==(const Tint&) const = default;

    /// The transform that applies `inner` first and this one after it.
    Tint operator*(const Tint& inner) const {
        return {multiplier * inner.multiplier, multiplier * inner.offset + offset, alpha * inner.alpha};
    }
};

/// Pixels, row by row, each 0xAARRGGBB with the alpha multiplied in.
struct Image {
    Size size;
    std::vector<std::uint32_t> pixels;
};

/// An SVG of the assets, "folder/file" or "folder/file#part", with a style sheet applied.
struct Drawing {
    std::string path;
    std::string css;
};

struct Box {
    Rect rect;
    double radius = 0;
    Color fill = 0;
    Color line = 0;
    double line_width = 0;
    std::vector<double> dash;
};

enum class Align { start, center, end };

struct TextRun {
    std::string text;
    double size = 0;
    Color color = 0;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

struct Text {
    std::vector<TextRun> runs;
    Rect area;
    Align align = Align::center;
    Align valign = Align::center;
    double leading = 0;
    bool wrap = true;
    Color outline = 0;
    double outline_width = 0;
};

/// An image stretched over a rectangle.
struct Raster {
    std::shared_ptr<const Image> image;
    Rect rect;
};

/// One thing that can be painted. It never changes once it is made.
struct Shape {
    using Content = std::variant<Drawing, Box, Text, Raster>;

    Content content;
    /// Equal for shapes that look the same.
    std::uint64_t id = 0;
};

std::shared_ptr<const Shape> make_shape(Shape::Content content);

struct Layer {
    std::shared_ptr<const Shape> shape;
    Matrix matrix;
    Tint tint;
    /// In the figure's coordinates.
    std::optional<Rect> clip;
};

class Painter;

/// How far the outline of a box or a text may reach past its bounds.
inline constexpr double widest_outline = 12;

/// Shapes that always move together, such as one pose of a cat. The painter keeps each figure as a bitmap.
struct Figure {
    std::vector<Layer> layers;
    Rect bounds;
    /// Equal for figures that look the same.
    std::uint64_t id = 0;
    /// Drawn from the assets alone, and all that its clip ever shows, such as a landmark on the map or a drawing on its
    /// own, rather than one pose of many, a text that changes or a photo: it comes back as it is, visit after visit.
    bool still = false;
};

using FigurePtr = std::shared_ptr<const Figure>;

FigurePtr make_figure(Painter& painter, std::vector<Layer> layers, bool still = false);
FigurePtr make_figure(Painter& painter, Shape::Content content);

/// A figure at its place on the stage.
struct DrawItem {
    FigurePtr figure;
    Matrix matrix;
    Tint tint;
    /// In stage units.
    std::optional<Rect> clip;
};

/// A whole frame, from back to front.
using DrawList = std::vector<DrawItem>;

/// What the game tells the window about frames to come, beside the frame it shows.
struct PaintHints {
    /// Figures to paint ahead of their first showing, whatever their places then.
    DrawList ahead;
    /// The poses that the playing clips come to in the next few frames, soonest first, at the places the clips have
    /// now: for the window to paint while a frame leaves it time, so that no frame has to paint many at once.
    DrawList coming;
    /// What was shown before is gone for a while, such as a scene left behind the curtain: the window keeps only the
    /// bitmaps of `ahead`, and paints this frame afresh.
    bool forget_the_rest = false;
};

}  // namespace platform
