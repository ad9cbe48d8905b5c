/*
 * Drives a plaza cat as a state machine over doing_. erabu starts a move, and when its frames run
 * out decide draws another move, a rest or a trick, with rests and tricks leading back to erabu.
 * In the states in_toy and chasing, step leaves the cat's action alone, and stop_playing brings it
 * back into the cycle. A cat in a pair skips the cycle until leave_pair, while the burr and the
 * rest between pairs count down in every state.
 */
#include "game/cats/plaza_neko.h"

#include <algorithm>
#include <utility>

namespace mewcrest {
namespace {

/// A walk's length goes by the spot that it leads to.
constexpr std::array<Frames, 4> walk_times{50, 100, 200, 300};
constexpr Frames pastime_time = 600;
constexpr int walk_percent = 69;

/// After a move, a draw from 1 to 100 up to these picks what follows. The rest is the trick.
constexpr int move_draws = 50;
constexpr int sleep_draws = 75;
constexpr int anger_draws = 90;

constexpr int anger_seconds = 5;
constexpr int trick_hold_seconds = 2;
constexpr int burr_seconds = 5;
constexpr int pair_seconds = 10;
constexpr int pair_rest_seconds = 5;

/// The sitting clip can be entered at six evenly spaced frames. The old cat's is slower.
constexpr int sit_entries = 6;
constexpr int old_cat = 6;

/// The kitten chases her tail, going round these frames up to five times more.
constexpr int kitten = 5;
constexpr int spin_first_frame = 24;
constexpr int spin_last_frame = 58;

}  // namespace

PlazaNeko::PlazaNeko(int no, OneBased<stage::Point> spots) : Neko(no), posArr_(std::move(spots)) {
    touchable = false;
    move_to(posArr_[main.random(1, posArr_.count())]);
    face_right(main.random(1, 100) % 2 == 0);
    if (main.random(1, 100) % 2 == 0) {
        cleate_action(Action::suwaru);
    } else {
        rest(Action::neru, main.random(5, 20));
    }
}

void PlazaNeko::get_into(int toy, stage::Point at) {
    action_okosu(toy, Doing::in_toy);
    move_to(at);
    // Its action shows the toy, which must not flip over as the cat gets in.
    face_right(false);
}

void PlazaNeko::stop_playing() {
    asonderuNo_ = 0;
    erabu();
}

void PlazaNeko::get_bored() {
    missingFlag_ = true;
    stop_playing();
}

void PlazaNeko::turn_to(double toy_x) {
    if (toy_x != x) face_right(toy_x > x);
}

void PlazaNeko::stick_burr() {
    neko_ona_ = stage().library().create("onamomi");
    add(neko_ona_).move_to({neko_ona_->width() / 2, neko_ona_->height() / 2 + 10});
    // The burr waits on its first frame until step_burr plays it, and goes once it reaches its
    // end.
    neko_ona_->stop();
    neko_ona_->remove_at_end();
    until_burr_falls_.start(main.seconds(burr_seconds));
    asonderuNo_ = burr_toy;
}

bool PlazaNeko::open_to_pairs() const {
    // A cat that is resting, doing a trick or inside a toy stays out of pairs, and so does one
    // that left a pair less than five seconds ago.
    return (doing_ == Doing::moving || doing_ == Doing::chasing) && !in_pair() && !zyareYoin_.running();
}

void PlazaNeko::join_pair(stage::Point at, std::function<void()> zyareOwari) {
    move_to(at);
    visible = false;
    zyareCnt_.start(main.seconds(pair_seconds));
    zyareOwari_ = std::move(zyareOwari);
}

void PlazaNeko::leave_pair() {
    zyareCnt_.cancel();
    zyareYoin_.start(main.seconds(pair_rest_seconds));
    visible = true;
    zyareOwari_();
    // One that has a toy goes on playing with it.
    if (doing_ == Doing::moving) erabu();
}

void PlazaNeko::step() {
    if (in_pair()) {
        if (zyareCnt_.step()) leave_pair();
    } else if (doing_ == Doing::moving) {
        step_move();
    } else if (doing_ == Doing::resting) {
        // A resting cat never calls this_move, so its frames are counted here.
        if (++actionCnt >= moveCnt) erabu();
    } else if (doing_ == Doing::trick) {
        step_trick();
    }
    zyareYoin_.step();
    step_burr();
}

void PlazaNeko::step_move() {
    // this_move also counts the frame, so a gait pause makes the walk last longer and the cat
    // still covers the full distance.
    if (!in_gait_pause()) this_move();
    if (actionCnt >= moveCnt) decide();
}

void PlazaNeko::step_trick() {
    stage::Clip& clip = action_clip();
    // Only frames spent on the hold frame are counted, so the pause lasts two seconds however long
    // the trick took to get there.
    if (clip.frame() == trick_.hold && ++spCnt_ >= main.seconds(trick_hold_seconds)) clip.play();
    // With a draw of 3, the kitten's frames 24 to 58 are seen four times in all. Other cats may
    // pass frame 58 too, but they have no rounds left to spend.
    if (clip.frame() == spin_last_frame && neko_go_kurukuru_ > 0) {
        --neko_go_kurukuru_;
        clip.play_from(spin_first_frame);
    }
    if (clip.frame() == trick_.end) erabu();
}

void PlazaNeko::step_burr() {
    if (!until_burr_falls_.step()) return;
    neko_ona_->play_from(1);
    // If the plant was put away, the cat may have found another toy by now.
    if (asonderuNo_ == burr_toy) asonderuNo_ = 0;
}

void PlazaNeko::decide() {
    // The flag that get_bored sets lasts until a whole move has run its course.
    missingFlag_ = false;
    // 1 to 50 is a move, 51 to 75 sleep, 76 to 90 anger and 91 to 100 the trick. A cat without a
    // trick moves instead.
    const int draw = main.random(1, 100);
    if (draw <= move_draws) return erabu();
    if (draw <= sleep_draws) return rest(Action::neru, main.random(10, 30));
    if (draw <= anger_draws) return rest(Action::okoru, anger_seconds);
    if (!sp_action()) erabu();
}

void PlazaNeko::erabu() {
    const bool walks = main.random(1, 100) <= walk_percent;
    const int spot = main.random(1, posArr_.count());
    // This remembers the last spot drawn, which a cat that stayed for ziwaziwa never went to.
    const bool same_spot = std::exchange(zenkaiPos_, spot) == spot;

    doing_ = Doing::moving;
    actionCnt = 0;
    // Spot 6 takes walk_times[(6 - 1) % 4], which is 100 frames.
    aim_at(posArr_[spot], walks ? walk_times.at((spot - 1) % walk_times.size()) : pastime_time);
    // The facing has to be read before sit or muki_reset clears the speed, so even a cat that
    // stays put turns towards the spot drawn.
    face_right(speed().x >= 0);

    // A cat that draws the same spot again, or has no way to go, sits for as long as the move
    // would have lasted.
    if (same_spot || (walks && speed() == stage::Point{})) {
        sit();
    } else if (walks) {
        cleate_action(Action::walk);
    } else {
        muki_reset();
        cleate_action(Action::ziwaziwa);
    }
}

void PlazaNeko::sit() {
    const int entry_spacing = myNumber == old_cat ? 15 : 9;
    muki_reset();
    // The entries are frames 1, 10, 19, 28, 37 and 46, or 1, 16, 31, 46, 61 and 76 for the old
    // cat.
    cleate_action(Action::suwaru).play_from(1 + entry_spacing * (main.random(1, 100) % sit_entries));
}

void PlazaNeko::rest(Action action, int rest_seconds) {
    doing_ = Doing::resting;
    actionCnt = 0;
    moveCnt = main.seconds(rest_seconds);
    cleate_action(action);
}

bool PlazaNeko::sp_action() {
    static constexpr std::array<Trick, 7> tricks{{
        {.cat = 1, .first = 1, .end = 67},
        {.cat = 2, .first = 1, .hold = 21, .end = 37},
        {.cat = 2, .first = 43, .hold = 63, .end = 79},
        {.cat = 3, .first = 1, .hold = 20, .end = 32},
        {.cat = 4, .first = 1, .hold = 9, .end = 17},
        {.cat = 4, .first = 18, .hold = 51, .end = 71},
        {.cat = kitten, .first = 1, .end = 71},
    }};
    // A cat's tricks stand together.
    const auto is_own = [this](const Trick& trick) { return trick.cat == myNumber; };
    // For a cat without tricks this is the end of the table and the count is 0, so the function
    // returns before reading from it. Cat 2 has two entries, and a draw of 2 picks the one that
    // starts at frame 43.
    const auto* const first = std::find_if(tricks.begin(), tricks.end(), is_own);
    const auto count = static_cast<int>(std::count_if(first, tricks.end(), is_own));
    if (count == 0) return false;

    doing_ = Doing::trick;
    trick_ = first[main.random(1, count) - 1];
    spCnt_ = 0;
    neko_go_kurukuru_ = myNumber == kitten ? main.random(1, 5) : 0;
    cleate_action(Action::sp).play_from(trick_.first);
    return true;
}

void PlazaNeko::action_okosu(int toy, Doing play) {
    doing_ = play;
    asonderuNo_ = toy;
    // Any slot other than 1 shows the second toy's action.
    cleate_action(pro.tables.favourite_slot(myNumber, toy) == 1 ? Action::zyareru1 : Action::zyareru2);
}

}  // namespace mewcrest
