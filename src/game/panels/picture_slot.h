#pragma once

#include "stage/container.h"
#include "stage/picture.h"

namespace mewcrest {

/// Shows one picture at a time in the place of a symbol's placeholder, stretched to its size.
class PictureSlot {
public:
    explicit PictureSlot(stage::Node& dummy) : dummy_(dummy) { dummy.visible = false; }

    void show(platform::FigurePtr figure) {
        if (shown_) shown_->remove();
        shown_ = std::make_shared<stage::Picture>(dummy_.stage(), std::move(figure));
        const stage::Rect place = dummy_.bounds();
        const stage::Rect own = shown_->local_bounds();
        shown_->name = "picture";
        shown_->scale_x = place.width / own.width;
        shown_->scale_y = place.height / own.height;
        shown_->pivot = own.center();
        shown_->move_to(place.center());
        dummy_.parent()->insert(shown_, dummy_.parent()->index_of(dummy_));
    }

private:
    stage::Node& dummy_;
    stage::NodePtr shown_;
};

}  // namespace mewcrest
