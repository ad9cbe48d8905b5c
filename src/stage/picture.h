#pragma once

#include "stage/node.h"

namespace stage {

/// Shows one still figure: a drawing, a box, a library picture or a bitmap.
class Picture : public Node {
public:
    Picture(Stage& stage, platform::FigurePtr figure) : Node(stage), figure_(std::move(figure)) {}
    /// A drawing is not loaded until it is first needed.
    Picture(Stage& stage, std::shared_ptr<const platform::Shape> shape) : Node(stage), shape_(std::move(shape)) {}
    /// One unit to the pixel, with the origin at the top-left corner.
    Picture(Stage& stage, platform::Image image);

private:
    platform::FigurePtr figure() const override;

    std::shared_ptr<const platform::Shape> shape_;
    mutable platform::FigurePtr figure_;
};

}  // namespace stage
