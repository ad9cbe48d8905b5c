#pragma once

#include "common/my_util.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace mewcrest {

/// The header or the footer, which slides off the display while a photo is being framed.
class Bar {
public:
    explicit Bar(stage::Clip& bar) : clip(bar) { clip.stop_at(1); }

    stage::Clip& clip;

    void slide_away() { clip.play_from(1); }
    void slide_back() { clip.play_from(return_frame); }

private:
    static constexpr int return_frame = 11;
};

class Header : public Bar {
public:
    using Bar::Bar;

    stage::Node& settei_btn = clip.child("main.settei_btn");    ///< Settings.
    stage::Node& osusume_btn = clip.child("main.osusume_btn");  ///< Recommended apps.

    void show_money(int okane) { money_.set_text(MyUtil::Han2Zen(okane)); }
    /// Makes the koban hop.
    void spin_coin() { koban_.play_from(1); }

private:
    stage::TextField& money_ = clip.child<stage::TextField>("main.syozi_money");
    stage::Clip& koban_ = stopped(clip.child<stage::Clip>("main.koban"));

    static stage::Clip& stopped(stage::Clip& coin) {
        coin.stop_at(1);
        return coin;
    }
};

class Footer : public Bar {
public:
    using Bar::Bar;

    stage::Node& album_btn = clip.child("main.album_btn");  ///< The notebook.

    /// Back to the map. The map's own footer has none.
    stage::Node& back_btn() const { return clip.child("main.back_btn"); }
};

}  // namespace mewcrest
