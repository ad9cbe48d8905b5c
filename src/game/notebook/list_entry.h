#pragma once

#include "game/photo/photo_view.h"
#include "stage/text_field.h"

namespace mewcrest {

/// One cat's line in the notebook's list.
class ListEntry : private UsesMain {
public:
    explicit ListEntry(stage::Container& waku) : waku_(waku) {}

    /// A number past the last cat hides the entry.
    void show(int cat);

private:
    void show_stock_picture(int no);

    stage::Container& waku_;
    stage::TextField& neko_name_ = waku_.child<stage::TextField>("neko_name");
    stage::TextField& deai_kaisu_ = waku_.child<stage::TextField>("deai_kaisu");  ///< Times met.
    stage::TextField& neko_natsuki_ = waku_.child<stage::TextField>("neko_natsuki");
    stage::Node& dummy_ = waku_.child("dummy");          ///< Stands in for a cat not yet met.
    stage::Node& photo_ura_ = waku_.child("photo_ura");  ///< The backing of a photo.
    stage::Container& stock_ = waku_.child<stage::Container>("stock_holder");
    PhotoView photo_{waku_.child<stage::Container>("photo_holder")};
};

}  // namespace mewcrest
