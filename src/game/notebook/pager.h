#pragma once

#include "game/uses_main.h"
#include "stage/text_field.h"

namespace mewcrest {

/// The counter and the two arrows at the foot of a page that turns. Pages count from 1.
class Pager : private UsesMain {
public:
    /// An arrow turns the page only if `may_turn` says so, and then calls `turned`.
    Pager(stage::Container& sheet, int items, int per_page, std::function<bool()> may_turn,
          std::function<void()> turned);

    /// Back to the first page, without a sound or `turned`.
    void rewind() { go_to(1); }
    /// The number of the item in a place of the page shown. It may lie past the last item.
    int item_at(int place) const { return (page_ - 1) * per_page_ + place; }

private:
    void turn(int by);
    void go_to(int page);

    stage::TextField& pageNo_;
    stage::Node& hidari_btn_;  ///< Left.
    stage::Node& migi_btn_;    ///< Right.
    int per_page_;
    int last_page_;
    int page_ = 1;
    std::function<bool()> may_turn_;
    std::function<void()> turned_;
};

}  // namespace mewcrest
