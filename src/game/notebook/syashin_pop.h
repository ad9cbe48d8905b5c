#pragma once

#include <vector>

#include "game/notebook/leaf.h"
#include "game/notebook/pager.h"
#include "game/notebook/photo_editor.h"

namespace mewcrest {

/// The photo (syashin) page: a cat's photos, five at a time.
class syashinPop : public Leaf {
public:
    static constexpr int per_page = 5;

    explicit syashinPop(stage::Point at);

    /// Opens on the page that it last showed.
    void show(int cat);
    void rewind() { pager_.rewind(); }
    /// Hides the page at once, with whatever is open over it.
    void put_away();

private:
    struct Place {
        stage::Clip& waku;  ///< The frame.
        PhotoView photo;
    };

    /// The serial of the photo in a place of the page shown, or 0.
    int serial_at(int place) const;
    /// Fills the page, with nothing selected.
    void album_updateS();
    /// Puts the registered mark in its place (iti).
    void tourokuiti_updateS();
    void _photo_btn(int place);

    std::vector<Place> places_;
    stage::Node& erabu_waku_ = body().child("erabu_waku");      ///< The selection frame.
    stage::Node& touroku_icon_ = body().child("touroku_icon");  ///< The registered mark.
    Pager pager_{body(), max_photos, per_page, [this] { return is_open(); }, [this] { album_updateS(); }};
    PhotoEditor editor_{body()};
    stage::Handle on_registered_ = editor_.registered.connect([this] { tourokuiti_updateS(); });
    stage::Handle on_deleted_ = editor_.deleted.connect([this] { album_updateS(); });
    stage::Handle on_left_ = left.connect([this] { erabu_waku_.visible = false; });
};

}  // namespace mewcrest
