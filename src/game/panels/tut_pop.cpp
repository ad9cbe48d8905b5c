/*
 * Runs the tutorial panel and its pointing finger. Opening and the next button both go through
 * serihu_next, which stores the page, swaps its symbol and shows exactly one of the two buttons.
 */
#include "game/panels/tut_pop.h"

#include <algorithm>
#include <array>

namespace mewcrest {
namespace {

// Pages that end a talk. Opened on 4, the panel offers only close; opened on 5, next leads to 6,
// where close replaces it.
constexpr std::array closing_pages{3, 4, 6, 8, 10, 11, 13};

}  // namespace

tutPop::tutPop(std::function<void(int page)> on_close) : GameClip("tutPop") {
    name = "tut_pop";
    move_to({320.45, 442.7});
    visible = false;
    on_click(next_btn_, [this] {
        serihu_next(page_ + 1);
        sound("popOn");
    });
    on_click(exit_btn_, [this, on_close = std::move(on_close)] {
        // Hidden first, so on_close may open the panel again.
        visible = false;
        on_close(page_);
    });
}

void tutPop::open(int page) {
    visible = true;
    raise();
    play_from(1);
    serihu_next(page);
}

void tutPop::serihu_next(int nextNo) {
    page_ = nextNo;
    body_.stop_at(page_);
    sheet_.remove_children();
    sheet_.add_symbol("tut_page" + std::to_string(page_));
    exit_btn_.visible = std::ranges::count(closing_pages, page_) != 0;
    next_btn_.visible = !exit_btn_.visible;
}

yudo_1::yudo_1() : GameClip("yudo_1") {
    name = "tut_yubi";
    touchable = false;
    hide();
}

void yudo_1::point(stage::Point at, double degrees, bool mirrored) {
    move_to(at);
    rotation = degrees;
    scale_x = mirrored ? -1 : 1;
    visible = true;
    raise();
}

}  // namespace mewcrest
