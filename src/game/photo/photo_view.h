#pragma once

#include "game/photo/get_photo.h"
#include "stage/picture.h"

namespace mewcrest {

/// Shows one stored photo at a time in an empty holder, whose origin is the photo's top-left corner. A photo that is
/// still being decoded when another is asked for never appears.
class PhotoView {
public:
    explicit PhotoView(stage::Container& holder) : holder_(holder) {}

    void move_to(stage::Point corner) { holder_.move_to(corner); }

    /// Serial 0 shows nothing.
    void show(int cat, int serial) {
        clear();
        loading_ = GetPhoto().yobu_picture(cat, serial, [&holder = holder_](platform::Image photo) {
            holder.emplace<stage::Picture>(holder.stage(), std::move(photo)).name = "photo";
        });
    }
    void clear() {
        loading_.reset();
        holder_.remove_children();
    }

private:
    stage::Container& holder_;
    stage::Handle loading_;
};

}  // namespace mewcrest
