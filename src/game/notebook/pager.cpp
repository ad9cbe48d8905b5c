/*
 * Keeps the current page within its range, and the counter and arrows in step with it through
 * go_to().
 */
#include "game/notebook/pager.h"

namespace mewcrest {

// The page count rounds up: 11 items at 5 per page give (11 + 4) / 5 = 3. The constructor rewinds
// without calling `turned`, so the owner may still be under construction.
Pager::Pager(stage::Container& sheet, int items, int per_page, std::function<bool()> may_turn,
             std::function<void()> turned)
    : pageNo_(sheet.child<stage::TextField>("pageNo")),
      hidari_btn_(sheet.child("hidari_btn")),
      migi_btn_(sheet.child("migi_btn")),
      per_page_(per_page),
      last_page_((items + per_page - 1) / per_page),
      may_turn_(std::move(may_turn)),
      turned_(std::move(turned)) {
    on_click(hidari_btn_, [this] { turn(-1); });
    on_click(migi_btn_, [this] { turn(1); });
    rewind();
}

void Pager::turn(int by) {
    if (!may_turn_()) return;
    sound("page");
    go_to(std::clamp(page_ + by, 1, last_page_));
    // Called once page_ has changed, so that item_at() already answers for the new page.
    turned_();
}

void Pager::go_to(int page) {
    page_ = page;
    pageNo_.set_text(std::to_string(page) + "/" + std::to_string(last_page_));
    hidari_btn_.visible = page > 1;
    migi_btn_.visible = page < last_page_;
}

}  // namespace mewcrest
