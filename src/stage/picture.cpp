#include "stage/picture.h"

#include "stage/stage.h"

namespace stage {

Picture::Picture(Stage& stage, platform::Image image) : Node(stage) {
    const Rect rect{0, 0, static_cast<double>(image.size.width), static_cast<double>(image.size.height)};
    shape_ = platform::make_shape(platform::Raster{std::make_shared<platform::Image>(std::move(image)), rect});
}

platform::FigurePtr Picture::figure() const {
    // A photo is made in play, not drawn from the assets.
    if (!figure_) {
        const bool drawn = !std::holds_alternative<platform::Raster>(shape_->content);
        figure_ = platform::make_figure(stage().painter(), {platform::Layer{.shape = shape_}}, drawn);
    }
    return figure_;
}

}  // namespace stage
