/*
 * Plays the plaza through PlazaVisit, a scripted player that taps, drags and steps frames, and
 * checks what shows, what sounds and what is stored. Each test starts from a prepared save record
 * with its cats parked off the lawn, and lets them loose where their behaviour matters. The plaza
 * refuses its buttons while the greeting runs, and wait_out_greeting brings a test past that. The
 * long cat tests sample the cats on every frame and judge the collected actions and lengths at the
 * end.
 */
#include <set>

#include "play/online.h"
#include "play/plaza_visit.h"

namespace {

using namespace mewcrest;
using stage::Point;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr int second = PlazaVisit::second;

// Keeps the order of the list, so a comparison also checks which toy was placed before which.
std::vector<int> kinds(const PlacedToys& toys) {
    std::vector<int> numbers;
    for (const PlacedToy& toy : toys) numbers.push_back(toy.no);
    return numbers;
}

TEST(Plaza, RefusesItsButtonsUntilTheGreetingIsOver) {
    PlazaVisit player;
    player.arrive({1});
    EXPECT_EQ(player.frames_until([&] { return player.sees("hukidasi"); }), second);
    EXPECT_EQ(player.text("hukidasi.main.kokoro_koe"), "ねこが集まっている");

    // One tick short of a second: the buttons still refuse on the 23rd tick after the greeting
    // appears, and the single tick after the loop is the 24th.
    player->tick(second - 1);
    for (const char* button : {"toy_btn", "hudder.album_btn", "hudder.back_btn", "omiyage"}) {
        // Reading the sounds also uses them up, so the check below hears this tap alone.
        player.sounds();
        player->tap(button);
        EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound")) << button;
    }
    player->tick();
    player->tap("hudder.back_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("popOnSound"));
    player.tap("hirobain_pop.no_btn");
    player.until_gone("hirobain_pop");
    player.tap("hudder.album_btn");
    player.until_seen("album_pop");
}

// The record's flag is cleared again after arrive has set it, so this entry counts as the first.
TEST(Plaza, AnEmptyFirstVisitExplainsGiftsOnceAndHasNoCamera) {
    PlazaVisit player;
    player.arrive({}, {}, [](SaveRecord& record) { record.omiyage_dasita = false; });
    player.until_seen("hukidasi");
    EXPECT_EQ(player.text("hukidasi.main.kokoro_koe"), "ねこはいないようだ");
    player.tap("omiyage_setumei.next_btn");
    // The flag is stored as soon as the first page is turned, before the explanation is closed.
    EXPECT_TRUE(player.stored().omiyage_dasita);
    player.tap("omiyage_setumei.back_btn");
    player.until_gone("omiyage_setumei");

    // Drops the sounds of the taps above, so that the one refusal is all that is left to hear.
    player.sounds();
    player.tap("camera_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound"));
    EXPECT_TRUE(player.sees("omotya_coll"));
    EXPECT_FALSE(player.sees("setumeiH"));
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());

    // A second entry with the stored flag set must not bring the explanation back.
    player.leave();
    player.enter();
    player.wait_out_greeting();
    EXPECT_FALSE(player.sees("omiyage_setumei"));
}

TEST(Plaza, TheNoteForAPlayerWithoutFriendsLeavesEverythingInReach) {
    PlazaVisit player;
    // A toy as high up the lawn as it goes, right under the note.
    player.arrive({}, {{1, {320, 330}}}, [](SaveRecord& record) { record.neko[1].natsuki = 0; });
    player.wait_out_greeting();
    // Gives the note five seconds to come out. The ASSERT then ends the test if it has not, since
    // the reach checks below mean nothing without it.
    player->tick(5 * second);
    ASSERT_TRUE(player.sees("setumeiH"));
    // at() gives a point where a press reaches the node, or nothing when it is covered, so a true
    // result means that the note leaves some part free.
    for (stage::Node* item : player->find("omiyage")) EXPECT_TRUE(player->at(*item));
    for (const char* button : {"settei_btn", "osusume_btn", "camera_btn", "toy_btn", "album_btn", "back_btn"}) {
        EXPECT_TRUE(player->at(button)) << button;
    }
    // The finger ends at 370, 550, and the toy rides 50 units up and to the left of it, which puts
    // it at 320, 500.
    player.drag(player->at(player.toy(1)).value(), Point{320, 500} + PlazaVisit::grip);
    EXPECT_EQ(player.toy(1).position(), (Point{320, 500}));
    player.leave();
}

TEST(Plaza, AStayCountsFromTheFirstSightOfTheCat) {
    PlazaVisit player;
    player.arrive({1});
    // Read right after arriving, before another frame passes, because the stored time is compared
    // for exact equality.
    const double first_seen = player.main().now();
    player.wait_out_greeting();
    player.leave();
    // The second entry sees the same cat again and must leave its first time alone.
    player.enter();
    player->deactivate();
    EXPECT_EQ(player.stored().deruArr[1], (Visitor{.no = 1, .time = first_seen, .flag = true}));
}

TEST(Plaza, SomeEntriesFindSomethingDroppedUntilTheFloorIsFull) {
    PlazaVisit player;
    player.arrive({});
    std::set<int> gains;
    for (int visit = 0; visit < 20; ++visit) {
        // Counted before leaving, so the difference after entering is what that one entry added.
        const int before = player.pro().omiyage_kioku.count();
        player.wait_out_greeting();
        player.leave();
        player.enter();
        gains.insert(player.pro().omiyage_kioku.count() - before);
        // What lies on the lawn must match the remembered list on each entry, not only at the end.
        EXPECT_EQ(std::ssize(player->find("omiyage")), player.pro().omiyage_kioku.count());
    }
    // The set must hold exactly 0 and 1: some entries found nothing, some found one thing, and
    // none found two or lost any.
    EXPECT_THAT(gains, ElementsAre(0, 1));
    EXPECT_TRUE(player.pro().omiyage_kioku.full());
}

TEST(Plaza, TheSignboardsBannerRestsUnderEveryPopupAndComesBack) {
    service::Service service;
    // Declared before the player, so it is still there when the player, which was set up with it,
    // is destroyed.
    PlazaVisit player(online(service));
    player.arrive({1}, {{2, {320, 400}}}, [](SaveRecord& record) { record.omiyage_dasita = false; });
    // The explanation opens over the settings, and is closed before them.
    player.tap("settei_btn");
    player.until_seen("omiyage_setumei");

    // After each tap, the widths of the ads on screen besides the footer's.
    constexpr double signboard = 160;
    constexpr double in_feed = 480;
    // The rows are one continuous session, so each depends on the popups the rows before it left
    // open. Closing the settings over the notebook still expects no ad, because the notebook is
    // open underneath; only the notebook's own back button brings the 160 wide banner back.
    // Putting toy 2 away leaves the shop open without an ad, while placing toy 1 closes the shop
    // and so returns the banner.
    const std::vector<std::pair<const char*, std::vector<double>>> steps{
        {"omiyage_setumei.next_btn", {}},
        {"omiyage_setumei.back_btn", {}},
        {"settei_back", {signboard}},
        {"omiyage", {450}},
        {"omiyage_pop.back_btn", {signboard}},
        {"toy_btn", {}},
        {"toy_1.koukan_btn", {in_feed}},
        {"koukan_pop.yes_btn", {}},
        {"toy_2.setti_btn", {in_feed}},
        {"setti_pop.setti_btn", {}},
        {"toy_1.setti_btn", {in_feed}},
        {"setti_pop.setti_btn", {signboard}},
        {"hudder.album_btn", {}},
        {"settei_btn", {}},
        {"settei_back", {}},
        {"album_pop.back_btn", {signboard}},
        {"settei_btn", {}},
        {"settei_back", {signboard}},
        {"hudder.back_btn", {300}},
        {"hirobain_pop.no_btn", {signboard}},
    };
    for (const auto& [button, expected] : steps) {
        player.tap(button);
        // Lets the popup finish opening or closing before the ads are measured.
        player->tick(second);
        std::vector<double> widths;
        for (const stage::Rect& place : ad_places(player)) widths.push_back(place.width);
        // Takes out the footer, which spans the stage width, and checks in the same step that
        // there was exactly one. What remains is compared with the row.
        EXPECT_EQ(std::erase(widths, Hub::stageWidth), 1U) << button;
        EXPECT_EQ(widths, expected) << button;
    }
}

TEST(PlazaToys, AreBoughtPlacedDraggedAndRemovedAcrossRestarts) {
    PlazaVisit player;
    player.arrive({}, {}, [](SaveRecord& record) { record.okane = 50'000; });
    player.wait_out_greeting();
    player.tap("toy_btn");
    player.tap("omotya_pop.toy_1.koukan_btn");
    player.tap("koukan_pop.yes_btn");
    player.tap("omotya_pop.toy_1.setti_btn");
    player.tap("setti_pop.setti_btn");
    player.until_gone("omotya_pop");
    EXPECT_TRUE(player.heard("okuSound"));
    EXPECT_FALSE(player.sees("omotya_coll"));
    // A toy that has just been placed starts at this spot, before any drag.
    EXPECT_EQ(player.toy(1).position(), (Point{250, 400}));

    // The restart follows the drag directly, without leaving the plaza, so closing alone has to
    // keep the new position.
    player.drag(player->at(player.toy(1)).value(), Point{420, 610} + PlazaVisit::grip);
    player.close_and_restart();
    // The price is taken off once, and is read from the game's own table so that a new price does
    // not break the test.
    EXPECT_EQ(player.pro().okane, 50'000 - player.pro().tables.okaneArr[toy_row][1]);
    player.pass_title();
    player.enter();
    EXPECT_EQ(player.toy(1).position(), (Point{420, 610}));

    player.wait_out_greeting();
    player.put_away(1);
    EXPECT_FALSE(player.sees("move_erea.omotya_1"));
    EXPECT_TRUE(player.sees("omotya_coll"));
    player.leave();
    // Here the plaza is left first, and the removal must survive the kill that follows.
    player.kill_and_restart();
    EXPECT_TRUE(player.pro().setti_omotya.empty());
    // Putting a toy away only takes it off the lawn; the player still owns it.
    EXPECT_EQ(player.pro().mono[toy_row][1], 1);
}

// Toy 14 is recorded twice, and its cursor stands at the end of its call list, to check the
// clean-up and the wrap in one entry.
TEST(PlazaToys, EachEntryStartsTheirWaitsAgainAndDropsARepeatedKind) {
    PlazaVisit player;
    player.arrive({}, {{14, {200, 500}}, {14, {300, 600}}, {1, {450, 400}}},
                  [](SaveRecord& record) { record.omotya_yobi[14].cursor = call_list_length; });
    const double entered = player.main().now();
    player->deactivate();

    const SaveRecord record = player.stored();
    EXPECT_THAT(kinds(record.setti_omotya), ElementsAre(14, 1));
    // The list counts from 1. The first of the two entries for toy 14 is the one that stays, at
    // 200, 500, and its time is set to the moment of entry.
    EXPECT_EQ(record.setti_omotya[1], (PlacedToy{.no = 14, .x = 200, .y = 500, .time = entered, .kouka = true}));
    // From call_list_length the cursor goes round to 1 instead of running past the list.
    EXPECT_EQ(record.omotya_yobi[14].cursor, 1);
    EXPECT_EQ(record.omotya_yobi[1].cursor, 2);
}

TEST(PlazaToys, AFourthFitsOnlyAfterOneIsPutAway) {
    PlazaVisit player;
    // Three toys fill the lawn. The fourth is owned but not out, so only the lack of room can
    // refuse it.
    player.arrive({}, {{2, {150, 500}}, {3, {300, 600}}, {4, {480, 400}}},
                  [](SaveRecord& record) { record.mono[toy_row][1] = 1; });
    player.wait_out_greeting();
    player.tap("toy_btn");
    player.tap("omotya_pop.toy_1.setti_btn");
    player.tap("setti_pop.setti_btn");
    EXPECT_TRUE(player.heard("keikokuSound"));
    // The refusal leaves the dialog open, so both it and the shop have to be closed by hand.
    player.tap("setti_pop.no_btn");
    player.tap("omotya_pop.back_btn");
    player.until_gone("omotya_pop");

    player.put_away(2);
    player.place(1);
    player.leave();
    // Removing toy 2 closes the gap, and the new toy goes to the end of the list.
    EXPECT_THAT(kinds(player.stored().setti_omotya), ElementsAre(3, 4, 1));
}

TEST(PlazaToys, StayOnTheLawnOfEveryDisplay) {
    // side is how far the display reaches beyond the 640 unit stage on the left and on the right:
    // 40 for a width of 720. bottom is the lawn's lower edge.
    struct Case {
        platform::Size screen;
        double side;
        double bottom;
    };
    for (const auto& [screen, side, bottom] :
         {Case{{640, 960}, 0, 770}, {{640, 1136}, 0, 858}, {{720, 960}, 40, 770}}) {
        drive::Options options;
        options.host.facts.screen = screen;
        PlazaVisit player(options);
        player.arrive({}, {{2, {320, 400}}});
        player.wait_out_greeting();
        const stage::Node& toy = player.toy(2);

        player.grab(2);
        // Pulls the finger far past the upper left corner. The toy's edges, not its centre, must
        // stop at the lawn's edge, hence the half width and half height below.
        player->move({1 - side, 20});
        EXPECT_EQ(toy.position(), (Point{toy.width() / 2 - side, 280 + toy.height() / 2}));
        player->move({639 + side, 959});
        // The finger at 639 + side carries the toy's centre to 589 + side at most. A toy narrower
        // than 102 units therefore stops there, short of the edge, and a wider one stops at the
        // edge.
        EXPECT_EQ(toy.position(), (Point{std::min(589.0, 640 - toy.width() / 2) + side, bottom - toy.height() / 2}));

        player.let_go();
        const Point left_at = toy.position();
        // After the release a drag that starts elsewhere must not take the toy along.
        player.drag({320, 300}, {200, 350});
        EXPECT_EQ(toy.position(), left_at);
    }
}

TEST(PlazaToys, APressInPhotoModeHoldsNone) {
    PlazaVisit player;
    // The visiting cat is needed because the camera refuses an empty plaza.
    player.arrive({1}, {{1, {100, 340}}});
    player.wait_out_greeting();
    player.tap("camera_btn");
    EXPECT_FALSE(player.sees("toy_btn"));
    player.drag(player->at(player.toy(1)).value(), {150, 700});
    player.tap("camera_btn");
    // Starts away from the toy. If the press in photo mode had been remembered as a hold, this
    // drag would move the toy now.
    player.drag({500, 330}, {400, 400});
    EXPECT_EQ(player.toy(1).position(), (Point{100, 340}));
    EXPECT_TRUE(player.sees("toy_btn"));
}

TEST(PlazaCats, TricksSulksAndNapsLastTheirTimes) {
    PlazaVisit player;
    player.arrive({1, 2, 3, 4, 5, 6});
    // Follows one cat: its current action, the frames spent in it so far, and the different
    // lengths seen for each action that has ended.
    struct Watch {
        const PlazaNeko& cat;
        Action action = cat.action();
        int frames = 0;
        std::map<Action, std::set<int>> lengths;
    };
    std::vector<Watch> watches;
    for (int no = 1; no <= 6; ++no) watches.push_back({player.bring(no, {320, 500})});
    // An hour of play, 86,400 frames, so that rare actions come up often enough to be measured.
    for (int frame = 0; frame < 60 * 60 * second; ++frame) {
        player->tick();
        for (Watch& watch : watches) {
            // Counted before the comparison, so an action first seen on one tick and replaced 66
            // ticks later is recorded as 66.
            ++watch.frames;
            const Action last = std::exchange(watch.action, watch.cat.action());
            if (last != watch.action) watch.lengths[last].insert(std::exchange(watch.frames, 0));
        }
    }

    // A trick's frames, with two seconds on its pause. The kitten spins one to five rounds more.
    const std::vector<std::set<int>> tricks{{66}, {83}, {78}, {63, 100}, {104, 138, 172, 206, 240}, {}};
    for (Watch& watch : watches) {
        SCOPED_TRACE(watch.cat.myNumber);
        const std::set<int>& expected = tricks[watch.cat.myNumber - 1];
        // A subset, because chance decides which lengths turn up. Cat 6 has an empty set, so any
        // trick of its own fails here.
        EXPECT_THAT(watch.lengths[Action::sp], testing::IsSubsetOf(expected));
        // Where several lengths are possible, at least two must occur, which shows that the length
        // really varies. Cat 5 has five, 34 frames apart from 104 to 240.
        EXPECT_GE(watch.lengths[Action::sp].size(), std::min<std::size_t>(expected.size(), 2));
        EXPECT_THAT(watch.lengths[Action::okoru], ElementsAre(5 * second));
        // Naps vary freely between 240 and 720 frames, so only the limits are checked.
        EXPECT_THAT(watch.lengths[Action::neru], Each(AllOf(Ge(10 * second), Le(30 * second))));
    }
}

TEST(PlazaCats, EightKeepBusyOnTheLawnInDepthOrder) {
    const std::vector<int> cats{1, 2, 3, 4, 5, 7, 12, 18};
    PlazaVisit player;
    player.arrive(cats, {{4, {180, 460}}, {12, {450, 540}}, {2, {300, 640}}});
    // Spreads the cats along one line by their numbers, from x = 105 for cat 1 to x = 530 for cat
    // 18, all inside the lawn.
    for (const int no : cats) player.bring(no, {80.0 + 25 * no, 500});

    std::set<Action> seen;
    std::set<int> paired;
    std::set<int> burred;
    std::map<int, int> unchanged;
    std::map<int, std::pair<Point, int>> last;
    // A reference to the live list, so each frame below sees the current children.
    const auto& lawn = player.get<stage::Container>("move_erea").children();
    for (int frame = 0; frame < 20 * 60 * second; ++frame) {
        player->tick();
        for (const int no : cats) {
            const PlazaNeko& cat = player.cat(no);
            seen.insert(cat.action());
            if (cat.in_pair()) paired.insert(no);
            if (cat.carries_burr()) burred.insert(no);
            ASSERT_TRUE((stage::Rect{60, 280, 520, 460}.contains(cat.position()))) << no;
            // A cat that sits still is fine as long as its clip plays on. Only when both position
            // and clip frame repeat does the count grow, and any change sets it back to 0.
            const std::pair now{cat.position(), cat.action_clip().frame()};
            unchanged[no] = std::exchange(last[no], now) == now ? unchanged[no] + 1 : 0;
            ASSERT_LE(unchanged[no], 5 * second) << "cat " << no << " froze";
        }
        // Eight cats allow 12 nodes, one for each cat and one more for every two, besides the toys
        // and the things on the floor. More would mean that nodes pile up.
        ASSERT_LE(lawn.size(), cats.size() * 3 / 2 + max_placed_toys + floor_spots);
    }
    using enum Action;
    EXPECT_THAT(seen, testing::IsSupersetOf({walk, suwaru, ziwaziwa, neru, okoru, sp, zyareru1, zyareru2}));
    // Every pair met, and the cat that likes the burrs picked some up.
    EXPECT_THAT(paired, ElementsAre(1, 2, 4, 7, 12, 18));
    EXPECT_THAT(burred, ElementsAre(12));

    // Holds the cats so that none moves between the sorting and the check.
    for (const int no : cats) player.cat(no).set_held(true);
    player->tick(2);
    EXPECT_TRUE(std::ranges::is_sorted(lawn, {}, [](const stage::NodePtr& node) { return node->y; }));
}

}  // namespace
