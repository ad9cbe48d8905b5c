/*
 * Finds playmates that touch, puts one shared clip where they meet and hands both cats over to it.
 * A play lasts until a cat's callback reports its end or `break_up` sends both away. The pair's
 * number ties the table, the clip's name and the running play together.
 */
#include "game/plaza/pair_play.h"

#include <algorithm>
#include <numeric>

#include "game/collision.h"

namespace mewcrest {
namespace {

/// In the order of their clips, the lower number first.
constexpr std::array<std::pair<int, int>, 11> playmates{
    {{1, 2}, {3, 10}, {4, 7}, {5, 8}, {6, 12}, {9, 15}, {11, 20}, {13, 17}, {14, 16}, {19, 21}, {12, 18}}};

/// Cats meet when the middle halves of their pictures overlap.
constexpr int box_divisor = 4;

}  // namespace

// The two are sorted first, as the table has the lower number in front. Cats 2 and 1 become (1,
// 2), at index 0, which gives pair 1; 0 is left free to mean no pair.
int PairPlay::zyare_check(int cat, int other) {
    const auto* found = std::ranges::find(playmates, std::pair<int, int>(std::minmax(cat, other)));
    return found == playmates.end() ? 0 : static_cast<int>(found - playmates.begin()) + 1;
}

// `other` starts behind `cat`, so two cats are tested once a frame and none against itself.
void PairPlay::step() {
    for (auto cat = cats_.begin(); cat != cats_.end(); ++cat) {
        for (auto other = cat + 1; other != cats_.end(); ++other) hantei_zyare(**cat, **other);
    }
}

void PairPlay::break_up(const PlazaNeko& cat) {
    const auto found = std::ranges::find_if(
        nekoAndzyare_, [&cat](const auto& entry) { return std::ranges::count(entry.second.cats, &cat) != 0; });
    if (found == nekoAndzyare_.end()) return;
    // A copy, since the first to leave ends the play.
    const auto both = found->second.cats;
    for (PlazaNeko* playmate : both) playmate->leave_pair();
}

void PairPlay::hantei_zyare(PlazaNeko& cat, PlazaNeko& other) {
    const int no = zyare_check(cat.myNumber, other.myNumber);
    // A pair that is already playing is passed over, since its number can hold only one play.
    if (no == 0 || nekoAndzyare_.contains(no) || !cat.open_to_pairs() || !other.open_to_pairs()) return;
    if (!Collision::shototuCheckAll(CollisionBox::of(cat, box_divisor), CollisionBox::of(other, box_divisor))) return;

    const stage::Point meeting{std::midpoint(cat.x, other.x), std::midpoint(cat.y, other.y)};
    const Play play{layer_.stage().library().create("nekozyare" + std::to_string(no)), {&cat, &other}};
    play.clip->move_to(meeting);
    play.clip->touchable = false;
    layer_.add_sorted(play.clip);
    // The callback carries just the number, so it can come after the play is gone.
    for (PlazaNeko* playmate : play.cats) playmate->join_pair(meeting, [this, no] { zyareOwari(no); });
    nekoAndzyare_[no] = play;
}

// Both cats may report the end. The first call takes the entry out and removes the clip; the
// second finds nothing and does nothing.
void PairPlay::zyareOwari(int no) {
    if (const auto play = nekoAndzyare_.extract(no)) layer_.remove_sorted(*play.mapped().clip);
}

}  // namespace mewcrest
