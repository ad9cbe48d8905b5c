#pragma once

#include "game/notebook/detail_page.h"
#include "game/panels/popup.h"

namespace mewcrest {

/// The visiting cat's detail (syousai) page on its own, opened directly by tapping the cat on the island.
class syousaiPop_direct : public Popup {
public:
    static constexpr PopupFrames frames{.open = 10, .close = 11, .hidden = 18};

    /// `host` lends its naming popup.
    explicit syousaiPop_direct(NotebookHost& host);

    /// Fills the page and opens it, with its sound.
    void re_set();

private:
    void _back_btn();

    DetailPage page_;
};

}  // namespace mewcrest
