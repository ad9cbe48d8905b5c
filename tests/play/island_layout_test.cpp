// The places that the island's code fixes and its drawings have to fit: where a cat starts, eats and leaves, where
// the scroll knobs follow the finger, and where the clips that are placed off the corner show.

#include "game/panels/memo_pop.h"
#include "game/panels/popup.h"
#include "play/island_play.h"

using namespace mewcrest;

namespace {

// The path goes through move_erea, so a clip of the same name elsewhere on the stage is not what
// the tests mean.
constexpr const char* the_cat = "move_erea.neko_1";

// The screen's size is the one fact set here; the others keep their defaults, so runs differ by
// display alone.
drive::Options on_screen(platform::Size screen) {
    drive::Options options;
    options.host.facts.screen = screen;
    return options;
}

/// The display in stage units: the design's 640 by 960, with a tall display's margins above and below it.
stage::Rect display_of(Player& player) {
    // The stage's origin stays at the design's corner, so the top lies at minus the margin and the
    // bottom at 960 plus the margin. With a margin of 100 the display runs from -100 to 1060.
    const double margin = player.main().margin();
    return {0, -margin, static_cast<double>(player.main().displayWidth), 960 + 2 * margin};
}

// Edges that touch count as inside, so a clip flush with the display's edge passes.
bool inside(const stage::Rect& inner, const stage::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Plays one visit per screen and area up to the cat's leaving, and measures the cat at three
// moments: after arrival, at the first frame of eating, and when it was last seen.
TEST(IslandLayout, ACatStartsInViewEatsAtTheDishAndLeavesOutOfSight) {
    constexpr int cat = 3;
    for (const platform::Size screen : {platform::Size{640, 960}, {720, 960}, {640, 1422}}) {
        for (const int area : {1, 3, 4, 7}) {
            SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << ", area " << area);
            Player player(on_screen(screen));
            // The cat has been met before, so no registration popup comes between the greeting and
            // the shop.
            arrive(player, area, cat, [&](SaveRecord& record) { meet(record, cat); });
            const stage::Rect display = display_of(player);
            EXPECT_TRUE(inside(player.get(the_cat).stage_bounds(), display));

            hear_greeting(player);
            set_out_food(player, 1);
            fan_until_it_eats(player);
            // Read as soon as the eating shows. The dish's place is the same for the four areas
            // and the three screens, so one pair of numbers serves them all.
            const stage::Point eating = player.get(the_cat).position();
            EXPECT_NEAR(eating.x, 338, 0.1);
            EXPECT_NEAR(eating.y, 614, 0.1);
            EXPECT_FALSE(player.get(the_cat).stage_bounds().intersected(player.get("gohan_o").stage_bounds()).empty());

            close_result(player);
            // The bounds are noted at each check while the cat is still seen, because the check
            // that finds it gone is too late to measure it. What remains is its last visible
            // place.
            stage::Rect last_seen;
            player.until(
                [&] {
                    if (!player.sees(the_cat)) return true;
                    last_seen = player.get(the_cat).stage_bounds();
                    return false;
                },
                "the cat to leave");
            // The display's left edge is 0. A last right edge of -3 passes, while 12 would mean
            // that the cat disappeared with part of it still showing.
            EXPECT_LE(last_seen.right(), display.left) << "it vanishes off the left edge, not in sight";
        }
    }
}

// Where the memo stops, the island's fan stands just to its right.
TEST(IslandLayout, TheMemoSlidesInNoFurtherThanWhereItStops) {
    Player player;
    const std::shared_ptr<stage::Clip> memo = player.main().stage().library().create("memoPop");
    std::vector<double> rights;
    // Steps through the opening frame by frame and notes the memo's right edge. The last entry is
    // the resting place, so the largest being equal to it means no overshoot: 300, 420, 400 would
    // fail, since 420 passes 400. The opening needs at least one frame, or there would be no last
    // entry to compare.
    for (int frame = 1; frame <= memoPop::frames.open; ++frame) {
        memo->stop_at(frame);
        rights.push_back(memo->child("memo_main").stage_bounds().right());
    }
    EXPECT_EQ(std::ranges::max(rights), rights.back());
}

/// A knob's drawing is centred on its origin, and its parent stands at the stage's y 110 on any display.
void expect_knob_under_finger(Player& player, std::string_view popup) {
    // Drags from 40 above the track's middle to 60 below it. With the middle at 500 the finger
    // goes from 460 to 560, and the knob has to end within half a unit of 560. The x comes from
    // touchArea, the part that takes the finger, while the heights come from the track.
    const std::string list = std::string(popup) + ".";
    const stage::Rect track = player.get(list + "_depth").stage_bounds();
    const stage::Point from{player.get(list + "touchArea").stage_bounds().center().x, track.center().y - 40};
    const stage::Point to{from.x, track.center().y + 60};
    player.drag(from, to);
    EXPECT_NEAR(player.get(list + "_bar").to_stage().y, to.y, 0.5) << popup;
}

TEST(IslandLayout, TheScrollKnobsFollowTheFinger) {
    for (const platform::Size screen : {platform::Size{640, 960}, {640, 1422}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Player player(on_screen(screen));
        // The cat is new here, so its registration opens and leads to the keyboard, the first of
        // the two lists.
        arrive(player, 2, 2);
        player.tap("touroku_pop.coll_name");
        // The popup has to have come to rest before it is measured, or the track's bounds would be
        // those of a moving clip.
        player.until([&] { return player.get<Popup>("input_pop").standing(); }, "the keyboard");
        expect_knob_under_finger(player, "input_pop");

        // The keyboard and the registration are closed in this order before the shop is opened for
        // the second list.
        player.tap("input_pop.decide_btn");
        player.tap("input_pop.ok_btn");
        player.tap("kakunin_pop.back_btn");
        open_food_shop(player);
        expect_knob_under_finger(player, "gohan_pop.itiran");
    }
}

TEST(IslandLayout, TheDiscoveryCoversNeitherTheCatNorTheButtonsAndBubblesAroundIt) {
    for (const platform::Size screen : {platform::Size{640, 960}, {720, 960}, {640, 1136}, {640, 1422}}) {
        // The cat starts on the left in the first area, on the right in the others, and lower in the last.
        for (const int area : {1, 2, 7}) {
            SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << ", area " << area);
            Player player(on_screen(screen));
            arrive(player, area, 2);
            player.until_seen("neko_hakken");
            // The second given to the card, and the half second after the camera's tap, let both
            // settle before the one measurement that the comparisons below share.
            player->tick(24);
            player.tap("camera_btn");
            player->tick(12);
            const stage::Rect card = player.get("neko_hakken.card").stage_bounds();
            EXPECT_TRUE(inside(card, display_of(player)));
            // An empty intersection is asked for with each neighbour separately, and the name in
            // the message tells which one the card covers.
            for (const char* neighbour : {"camera_btn", "torenai_photo", "new_mark", the_cat, "gohan_coll", "hedder"}) {
                EXPECT_TRUE(card.intersected(player.get(neighbour).stage_bounds()).empty()) << neighbour;
            }
        }
    }
}

TEST(IslandLayout, TheClipsPlacedOffTheCornerShowOnTheDisplayAndTheMemoCoversNothing) {
    for (const platform::Size screen : {platform::Size{640, 960}, {640, 1136}, {640, 1422}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Player player(on_screen(screen));
        // Waits for the part and then half a second more, so that it is measured at rest and not
        // on the first frame of its entrance.
        const auto expect_on_display = [&](std::string_view part) {
            player.until_seen(part);
            player->tick(12);
            EXPECT_TRUE(inside(player.get(part).stage_bounds(), display_of(player))) << part;
        };
        // A tall display brings the food's prompt down beside the memo, and a meal's memo would come lower.
        const auto expect_memo_clear_of_footer = [&] {
            player.until([&] { return player.get<Popup>("memo_pop").standing(); }, "a memo");
            const stage::Rect memo = player.get("memo_pop.memo_main").stage_bounds();
            for (const char* neighbour : {"hudder.album_btn", "food_prompt_bubble", "aogu"}) {
                // The check runs after naming and again after a meal, when different controls are
                // up. A neighbour that isn't showing can't be covered, so it is passed over.
                if (!player.sees(neighbour)) continue;
                EXPECT_TRUE(memo.intersected(player.get(neighbour).stage_bounds()).empty()) << neighbour;
            }
        };

        arrive(player, 2, 2);
        expect_on_display("touroku_pop.touroku_main");
        name_the_cat(player);
        expect_on_display("neko_hidariue._main");
        expect_memo_clear_of_footer();

        const int liked = player.pro().tables.nekoMaster[2].gohan[1];
        // One point below the limit makes the coming meal a befriending. With the territories
        // already revealed, the encounter brings no memo of its own, so the memo awaited after the
        // result is the meal's.
        arrive(player, 2, 2, [](SaveRecord& record) {
            meet(record, 2);
            record.neko[2].natsuki = record.neko[2].natukilimit - 1;
            for (Reveal& territory : record.neko[2].nawabari) territory.flag = true;
        });
        hear_greeting(player);
        set_out_food(player, liked);
        fan_until_it_eats(player);
        close_result(player);
        expect_memo_clear_of_footer();
        player.until_seen("natuita_fan");
        player->tick(30);
        // The order is reversed on purpose: the display has to lie within the glow, so that no
        // edge of the glow shows on a tall screen.
        EXPECT_TRUE(inside(display_of(player), player.get("natuita_fan").stage_bounds())) << "the fanfare's glow";
        expect_on_display("natuita_pop.natuita_main");
    }
}

}  // namespace
