/*
 * Decides, frame by frame, how each cat responds to each toy that is out. The toy's number picks
 * one of three rules, and the cat's current toy tells whether a play begins or goes on. Starting a
 * chase or getting into a toy resets the guest's counters, breaks up any pair play and may
 * announce a discovery. The counters then decide when the play ends.
 */
#include "game/plaza/toy_rules.h"

#include <utility>

#include "game/collision.h"

namespace mewcrest {
namespace {

// Toys up to this number are chased; of the rest, all but the burr plant are fixed.
constexpr int last_chase_toy = 3;

/// A cat has to come closer to a toy that stands still than to one that is waved at it.
constexpr int chase_box_divisor = 4;
constexpr int still_box_divisor = 6;

/// A chase ends after so long with the toy held against the cat, lying against it, or away from it.
constexpr int held_seconds = 10;
constexpr int lying_seconds = 7;
constexpr int apart_seconds = 1;
constexpr int fixed_toy_seconds = 10;

bool touch(const stage::Node& toy, const stage::Node& cat, int divisor) {
    return Collision::shototuCheckAll(CollisionBox::of(toy, divisor), CollisionBox::of(cat, divisor));
}

}  // namespace

void ToyRules::step() {
    for (Guest& guest : guests_) guest.mark.step();
    for (const auto& [kind, toy] : toys_.all()) {
        for (Guest& guest : guests_) {
            if (kind <= last_chase_toy) {
                hantei_move(*toy, guest);
            } else if (kind == PlazaNeko::burr_toy) {
                hantei_onamomi(*toy, guest);
            } else {
                hantei_fix(*toy, guest);
            }
        }
    }
    // Until the first reading the clock is 0, which is too early for `takes_cat`, so no fixed toy
    // takes a cat in the first second.
    if (++itibyougoto_ >= main.fps) {
        itibyougoto_ = 0;
        itibyougotozikan_ = main.now();
    }
}

void ToyRules::free_cats_of(int toy) {
    for (const Guest& guest : guests_) {
        if (guest.cat.asonderuNo() == toy) guest.cat.stop_playing();
    }
}

void ToyRules::hantei_move(omotya& toy, Guest& guest) {
    const bool touching = touch(toy, guest.cat, chase_box_divisor);
    // Comes before the other tests, because a cat that is chasing must be counted even when the
    // toy has moved away.
    if (guest.cat.asonderuNo() == toy.myNumber) return go_on_chasing(toy, guest, touching);
    if (!touching || !toy.held() || !guest.cat.open_to_toys()) return;
    if (guest.cat.kyoumi_check(toy.myNumber)) {
        start_chase(toy, guest);
    } else {
        guest.mark.show();
    }
}

void ToyRules::hantei_fix(omotya& toy, Guest& guest) {
    PlazaNeko& cat = guest.cat;
    if (cat.asonderuNo() == toy.myNumber) {
        if (++guest.yoinCnt < main.seconds(fixed_toy_seconds)) return;
        // The toy reappears where the cat is now, which need not be where it got in.
        toy.lose_cat(cat.position());
        return cat.stop_playing();
    }
    if (!touch(toy, cat, still_box_divisor)) return;

    const bool offered = toy.takes_cat(itibyougotozikan_) && cat.open_to_toys();
    if (cat.kyoumi_check(toy.myNumber)) {
        if (offered) get_in(toy, guest);
    } else if (guest.mark.show() && offered) {
        toy.start_rest();
    }
}

void ToyRules::hantei_onamomi(omotya& toy, Guest& guest) {
    PlazaNeko& cat = guest.cat;
    if (!touch(toy, cat, still_box_divisor)) return;
    if (!cat.kyoumi_check(toy.myNumber)) {
        // A cat that likes the plant takes one burr, and none while it still carries one. The
        // plant stays in view and open to others.
        guest.mark.show();
    } else if (!toy.held() && cat.open_to_toys() && !cat.carries_burr()) {
        cat.stick_burr();
        reveal(toy.myNumber, cat);
    }
}

void ToyRules::start_chase(const omotya& toy, Guest& guest) {
    guest.cat.chase(toy.myNumber);
    guest.cat.turn_to(toy.x);
    // The touch that starts the chase counts as its first frame.
    guest.kyoumiCnt = 1;
    guest.yoinCnt = 0;
    guest.atatteru = true;
    pairs_.break_up(guest.cat);
    reveal(toy.myNumber, guest.cat);
}

void ToyRules::go_on_chasing(const omotya& toy, Guest& guest, bool touching) {
    if (touching && toy.held()) {
        guest.cat.turn_to(toy.x);
        if (++guest.kyoumiCnt >= main.seconds(held_seconds)) guest.cat.get_bored();
        return;
    }
    // Any frame in which the toy is let go or out of touch starts the count to boredom again.
    guest.kyoumiCnt = 0;
    // Only the first parting clears the count. Say a second is 30 frames: a cat that was then
    // apart for 10 and beside the lying toy for 30 stands at 40, and the next frame apart ends the
    // chase at once.
    if (!touching && std::exchange(guest.atatteru, false)) guest.yoinCnt = 0;
    // The count may be past the shorter mark already, from when the toy lay against the cat.
    if (++guest.yoinCnt >= main.seconds(touching ? lying_seconds : apart_seconds)) guest.cat.stop_playing();
}

void ToyRules::get_in(omotya& toy, Guest& guest) {
    // A toy that is still held would go on following the finger while hidden.
    toys_.let_go(toy);
    toy.take_cat();
    guest.cat.get_into(toy.myNumber, toy.position());
    guest.yoinCnt = 0;
    pairs_.break_up(guest.cat);
    reveal(toy.myNumber, guest.cat);
}

// The flag is set as it is read, so `discovered` goes out once for a cat and its favourite,
// however often they play.
void ToyRules::reveal(int toy, const PlazaNeko& cat) {
    for (Reveal& favourite : pro.neko[cat.myNumber].omotya) {
        if (favourite.no == toy && !std::exchange(favourite.flag, true)) discovered.emit(toy);
    }
}

}  // namespace mewcrest
