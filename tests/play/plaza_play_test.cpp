/*
 * Checks how cats in the plaza deal with toys and with each other, by counting frames. Each test
 * arrives with chosen cats and toys, puts them within or out of reach by hand, and counts the
 * frames until something ends or begins. Since cats also move by themselves, those that would
 * disturb a count are parked or put back on their spot every frame. Most expected numbers are
 * exact, so an extra frame in a helper shifts them.
 */
#include "play/plaza_visit.h"

namespace {

using namespace mewcrest;
using stage::Point;

constexpr int second = PlazaVisit::second;
constexpr Point corner{110, 340};
constexpr Point middle{330, 400};
// Out of reach for a cat at `middle`, so a toy carried here counts as taken away.
constexpr Point far_away{540, 600};

// Cat 1 likes the foxtail and the box, cat 2 the box and the wool, cat 11 the burrs and the cushion.
constexpr int foxtail = 1;
constexpr int wool = 2;
constexpr int box = 4;
constexpr int cushion = 5;
constexpr int burrs = 12;

class PlazaPlay : public testing::Test, public PlazaVisit {
protected:
    // Waits until the greeting is over, so that it doesn't fall into a test's frame counts. A test
    // may call this again for a fresh visit.
    void start(const std::vector<int>& cats, const std::vector<Toy>& toys = {}) {
        arrive(cats, toys);
        wait_out_greeting();
    }
    void tick(int frames = 1) { (*this)->tick(frames); }

    /// Waves a toy just to the right of the cat, and keeps hold of it.
    PlazaNeko& tease(int no, int toy) {
        // The toy is in the hand before the cat arrives, and the single tick lets the cat respond.
        // Counts made after this call start one frame into the play.
        grab(toy);
        PlazaNeko& teased = bring(no, middle);
        carry(middle + Point{30, 0});
        tick();
        return teased;
    }
    int frames_of_play(const PlazaNeko& playing) {
        return frames_until([&] { return playing.asonderuNo() == 0; });
    }
    /// Counts the frames until `done` while the cat is kept on one spot and awake.
    int frames_at(int no, Point spot, const std::function<bool()>& done) {
        // Asks `done` before putting the cat back, so a cat that has just reached the awaited
        // state isn't disturbed.
        return frames_until([&] {
            if (done()) return true;
            bring(no, spot);
            return false;
        });
    }
    // Sets the cats 40 units apart across and 20 down, evenly around `middle`, and runs one frame,
    // which is enough for playmates to pair up.
    void meet_up(int no, int other) {
        bring(no, middle - Point{20, 10});
        bring(other, middle + Point{20, 10});
        tick();
    }
};

TEST_F(PlazaPlay, AChaseToyMustBeWavedAndIsNotedOnce) {
    start({1}, {{foxtail, corner}});
    // The foxtail lies still right under the cat, which isn't enough to start a chase.
    bring(1, corner);
    tick();
    EXPECT_EQ(cat(1).asonderuNo(), 0);

    EXPECT_EQ(tease(1, foxtail).action(), Action::zyareru1);
    EXPECT_EQ(cat(1).scale_x, -1);
    EXPECT_EQ(get<stage::Clip>("memo_pop.memo_mono").frame(), 15);
    carry(far_away);
    // The chase outlasts the toy's departure by one second. With the toy let go beside the cat,
    // further down, it goes on for seven.
    EXPECT_EQ(frames_of_play(cat(1)), second);
    let_go();
    park(1);
    until_gone("memo_pop");

    EXPECT_EQ(tease(1, foxtail).asonderuNo(), foxtail);
    EXPECT_FALSE(sees("memo_pop"));
    let_go();
    EXPECT_EQ(frames_of_play(cat(1)), 7 * second);
    leave();
    EXPECT_TRUE(stored().neko[1].omotya[1].flag);
    EXPECT_FALSE(stored().neko[1].omotya[2].flag);
}

TEST_F(PlazaPlay, AToyHeldTooLongBoresTheCatForItsNextMove) {
    start({2}, {{wool, corner}});
    PlazaNeko& bored = tease(2, wool);
    EXPECT_EQ(bored.action(), Action::zyareru2);
    EXPECT_EQ(frames_of_play(bored), 10 * second - 1);

    // The wool stays in the hand beside the cat throughout, so the delay comes from the cat and
    // not from the toy.
    const int frames_ignored = frames_until([&] {
        bored.move_to(middle);
        return bored.asonderuNo() == wool;
    });
    EXPECT_GE(frames_ignored, 50);
}

TEST_F(PlazaPlay, AChaseEndsEvenIfTheToyLeavesASecondTimeAfterLyingThere) {
    start({1}, {{foxtail, corner}});
    tease(1, foxtail);
    carry(far_away);
    tick(2);
    // Back within reach before the second of grace is over, so the chase must survive the three
    // seconds that follow.
    carry(middle + Point{50, 0});
    let_go();
    tick(3 * second);
    ASSERT_EQ(cat(1).asonderuNo(), foxtail);

    grab(foxtail);
    carry(far_away);
    // The grace isn't granted afresh: this time the chase ends within a frame, not after a second.
    EXPECT_EQ(frames_of_play(cat(1)), 1);
}

TEST_F(PlazaPlay, PuttingAwayAChaseToyEndsItsPlayAtOnce) {
    start({1}, {{foxtail, corner}});
    tease(1, foxtail);
    let_go();
    put_away(foxtail);
    EXPECT_EQ(cat(1).asonderuNo(), 0);
    EXPECT_NE(cat(1).action(), Action::zyareru1);
    EXPECT_TRUE(cat(1).open_to_toys());
}

TEST_F(PlazaPlay, AFixedToyHoldsOneCatForTenSecondsAndThenRests) {
    start({2, 16}, {{box, middle}});
    // Both cats like the box and are equally far from it, on opposite sides, so distance can't
    // decide which one gets it.
    bring(16, middle + Point{10, 5});
    bring(2, middle - Point{10, 5}).face_right(true);
    tick();
    EXPECT_EQ(cat(2).position(), middle);
    EXPECT_EQ(cat(2).scale_x, 1) << "the box is mirrored";
    EXPECT_EQ(cat(16).asonderuNo(), 0);
    EXPECT_FALSE(toy(box).visible);
    park(16);

    EXPECT_EQ(frames_of_play(cat(2)), 10 * second);
    EXPECT_TRUE(toy(box).visible);
    park(2);
    // Accepts a rest of 10 to 11 seconds, with one frame to spare at either end. The other cat is
    // held on the box all that time, so it takes it as soon as it may.
    EXPECT_NEAR(frames_at(16, middle, [&] { return cat(16).asonderuNo() == box; }), 10.5 * second, second / 2.0 + 1);
}

TEST_F(PlazaPlay, ACatThatRefusesAFixedToyShowsItAndPutsTheOthersOff) {
    start({1, 3}, {{box, middle}});
    bring(3, middle);
    tick();
    // Shares ownership of the mark, so that its position can still be read after it has gone from
    // the stage.
    const stage::NodePtr mark = get("no_hannou").shared_from_this();
    tick(10);
    EXPECT_EQ(mark->position(), cat(3).position() - (Point{0, cat(3).height() / 2}));

    // The mark fades before the cat may show another.
    EXPECT_EQ(frames_at(3, middle, [&] { return !sees("no_hannou"); }), 57 - 10);
    const Point faded_at = mark->position();
    // Adds up to three seconds from one mark to the next: 57 frames of showing and the remainder
    // of waiting.
    EXPECT_EQ(frames_at(3, middle + Point{20, 0}, [&] { return sees("no_hannou"); }), 3 * second - 57);
    EXPECT_EQ(mark->position(), faded_at);
    park(3);
    // Cat 1 likes the box, yet stays away from it for at least seven seconds more after cat 3's
    // refusal.
    EXPECT_GE(frames_at(1, middle, [&] { return cat(1).asonderuNo() == box; }), 7 * second);
}

TEST_F(PlazaPlay, ACatTakesAFixedToyOutOfTheHand) {
    start({1}, {{box, corner}});
    tease(1, box);
    const Point taken_at = cat(1).position();
    carry(far_away);
    // Called only to let the play run out; the box must stay out of the hand even after that.
    frames_of_play(cat(1));
    carry(corner);
    EXPECT_EQ(toy(box).position(), taken_at);
    EXPECT_EQ(get("move_erea.omotya_4").brightness, 0);
}

TEST_F(PlazaPlay, ACatThatTakesOneToyLeavesAnotherInTheHand) {
    start({1}, {{box, middle}, {wool, corner}});
    grab(wool);
    bring(1, middle);
    tick();
    ASSERT_EQ(cat(1).asonderuNo(), box);
    carry(far_away);
    let_go();
    // A drag over the ground after letting go, which must not pull the wool along.
    drag({320, 300}, {200, 300});
    EXPECT_EQ(toy(wool).position(), far_away);

    // A weak pointer expires only when nobody owns the node any more, so this shows that the box
    // is destroyed and not merely hidden.
    const auto old_box = toy(box).weak_from_this();
    put_away(box);
    EXPECT_EQ(cat(1).asonderuNo(), 0);
    EXPECT_TRUE(old_box.expired()) << "still in the depth order";
    // A cat at play hides the box, which would then be missing from the visible matches counted
    // below.
    park(1);
    place(box);
    EXPECT_EQ((*this)->find("move_erea.omotya_4").size(), 2U) << "the toy and its picture";
}

TEST_F(PlazaPlay, ABurrSticksFromAPlantAtRestAndFallsAfterFiveSeconds) {
    start({11}, {{burrs, corner}});
    // A plant that is still in the hand gives off no burr.
    EXPECT_FALSE(tease(11, burrs).carries_burr());
    let_go();
    tick();
    EXPECT_TRUE(sees("neko_1.onamomi"));
    // The index isn't the toy's number: the burrs are toy 12 and have slot 1 in this cat's record.
    EXPECT_TRUE(pro().neko[11].omotya[1].flag);

    // Takes the plant away from the cat, so that it can't catch another burr during the count.
    toy(burrs).move_to({0, 0});
    EXPECT_EQ(frames_of_play(cat(11)), 5 * second);
    EXPECT_EQ(frames_until([&] { return !sees("onamomi"); }), 18);
}

TEST_F(PlazaPlay, ABurrFallsOnTimeThoughItsPlantIsGoneAndTheCatHasAnotherToy) {
    start({11}, {{burrs, corner}, {cushion, {1000, 0}}});
    tap("toy_btn");
    // The popup is opened before the burr sticks, so that the waits in `tap` don't eat into the
    // five seconds.
    tap("omotya_pop.toy_12.setti_btn");
    bring(11, corner);
    tick();
    ASSERT_TRUE(cat(11).carries_burr());
    (*this)->tap("setti_pop.setti_btn");

    cat(11).move_to(toy(cushion).position());
    // The burr keeps its own time of five seconds and then takes 18 frames to fall, even though
    // the cat is busy with the cushion by then.
    EXPECT_EQ(frames_until([&] { return !cat(11).carries_burr(); }), 5 * second + 18);
    EXPECT_EQ(cat(11).asonderuNo(), cushion);
}

TEST_F(PlazaPlay, AFreedCatMovesOnFromItsSleepOrItsTrick) {
    start({5});
    PlazaNeko& kitten = bring(5, middle);
    for (const Action action : {Action::neru, Action::sp}) {
        // The cat picks its actions itself, so the wait may last up to an hour of game time.
        until([&] { return kitten.action() == action; }, "the cat's action", 3600 * second);
        kitten.stop_playing();
        EXPECT_TRUE(kitten.open_to_toys());
    }
}

TEST_F(PlazaPlay, PlaymatesPlayForTenSecondsAndThenWaitForFive) {
    start({1, 2, 3});
    // Cats 1 and 3 aren't playmates, so both stay as they are.
    meet_up(1, 3);
    EXPECT_TRUE(cat(1).visible);
    park(3);

    meet_up(1, 2);
    const Point meeting = get("nekozyare1").position();
    EXPECT_NEAR(meeting.x, middle.x, 10);
    // One node stands in for the pair, and the two cats are hidden until it goes.
    EXPECT_FALSE(cat(1).visible || cat(2).visible);
    EXPECT_EQ(frames_until([&] { return !sees("nekozyare1"); }), 10 * second);
    for (const int no : {1, 2}) {
        EXPECT_TRUE(cat(no).visible);
        EXPECT_EQ(cat(no).position(), meeting);
    }

    int apart = 0;
    // Each `meet_up` runs one frame, so `apart` counts frames. The limit of six seconds ends the
    // loop if the cats never pair up again.
    for (; !sees("nekozyare1") && apart < 6 * second; ++apart) meet_up(1, 2);
    EXPECT_EQ(apart, 5 * second - 1);
}

TEST_F(PlazaPlay, ACatWithTwoPlaymatesPlaysWithOneAtATime) {
    start({6, 12, 18});
    meet_up(18, 12);
    // Comes when the other two are already playing, and must not start a second pair.
    bring(6, middle);
    tick();
    EXPECT_TRUE(sees("nekozyare11"));
    EXPECT_FALSE(sees("nekozyare5"));
}

TEST_F(PlazaPlay, AFavouriteToyBreaksUpAPair) {
    // Covers both kinds of toy: the foxtail is chased in the hand, while the box is taken out of
    // it.
    for (const int toy : {foxtail, box}) {
        start({1, 2}, {{toy, corner}});
        meet_up(1, 2);
        grab(toy);
        carry(get("nekozyare1").position());
        tick();

        EXPECT_FALSE(sees("nekozyare1"));
        EXPECT_TRUE(cat(1).visible && cat(2).visible);
        EXPECT_EQ(cat(1).action(), toy == foxtail ? Action::zyareru1 : Action::zyareru2);
        EXPECT_TRUE(cat(2).open_to_toys());
        // Long enough to show that the pair doesn't form again while cat 1 has its toy.
        tick(2 * second);
        EXPECT_FALSE(sees("nekozyare1"));
    }
}

}  // namespace
