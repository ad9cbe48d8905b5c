/*
 * Turns the pages, and on back closes and emits `closed` straight away, before the closing frames
 * have run. The banner that `show` stops returns at frame 16, two frames before the popup is
 * hidden.
 */
#include "game/gifts/omiyage_setumei.h"

namespace mewcrest {
namespace {

/// While it closes: the banner's place is clear again.
constexpr int banner_frame = 16;

}  // namespace

omiyageSetumei::omiyageSetumei(GameScene& scene) : Popup("omiyageSetumei", frames), scene_(scene) {
    name = "omiyage_setumei";
    auto& pages = child<stage::Clip>("_main");
    on_click(pages.child("next_btn"), [this, &pages] {
        pages.stop_at(2);
        sound("popOn");
    });
    on_click(pages.child("back_btn"), [this] {
        close();
        sound("popOff");
        closed.emit();
    });
    on_frame(banner_frame, [this] { scene_.ad_modosu(); });
}

void omiyageSetumei::show() {
    open();
    scene_.stop_wide_banner();
    // Flushed on opening, so that quitting halfway through the pages still counts as having seen
    // them.
    main.so.data.omiyage_dasita = true;
    main.so.flush();
}

}  // namespace mewcrest
