/*
 * Checks how a MyScroll list moves under the finger, by its own glide and by its bar. The fixture
 * builds plain rows, a window and a bar on the player's stage, sends touches through the player
 * and steps the list's loop by hand, so a test can read rows.y after an exact number of frames.
 * Ten rows run from 0 down to -700.
 */
#include "game/my_scroll.h"
#include "play/player.h"
#include "stage/picture.h"

namespace {

using mewcrest::MyScroll;

/// Rows 100 high in a window 300 high at the stage's top, with a scroll bar beside them.
class Scroll : public testing::Test {
protected:
    Scroll() {
        player.until_scene(mewcrest::scenes::title);
        // The list does not scroll until the tutorial is over.
        player.pro().tutEnd = true;
    }

    stage::Node& add_box(stage::Container& into, const stage::Rect& rect) {
        return into.emplace<stage::Picture>(stage, platform::make_shape(platform::Box{.rect = rect}));
    }
    void make_list(int row_count, double track_height = 300) {
        // A row's origin is its middle, so row 0 spans 0 to 100 and row 9 ends at 1000.
        for (int row = 0; row < row_count; ++row) add_box(rows, {0, -50, 200, 100}).y = row * 100 + 50;
        rows.set_mask(&add_box(stage.root(), {0, 0, 200, 300}));
        knob = &add_box(stage.root(), {300, -10, 20, 20});
        const MyScroll::BarParts bar{add_box(stage.root(), {300, 0, 20, track_height}), *knob,
                                     add_box(stage.root(), {300, 0, 60, 900})};
        list.emplace(rows, bar).run();
    }
    void drag(std::initializer_list<double> heights, double x = 50) {
        // Needs at least one height; a single one gives a press and a release without movement.
        player->press({x, *heights.begin()});
        for (const double y : heights) player->move({x, y});
        player->release({x, *std::prev(heights.end())});
    }
    double after(int frames) {
        for (; frames > 0; --frames) list->play_loop();
        return rows.y;
    }

    // The order counts: stage and rows are taken from player, and list is destroyed before them.
    Player player;
    stage::Stage& stage = player->host.stage;
    stage::Container& rows = stage.root().emplace<stage::Container>(stage);
    stage::Node* knob = nullptr;
    std::optional<MyScroll> list;
};

TEST_F(Scroll, ADragStartsAtElevenUnitsAndGlidesOn) {
    make_list(10);
    drag({200, 189.1});
    EXPECT_EQ(after(5), 0);
    drag({200, 189});
    EXPECT_EQ(rows.y, -11);
    EXPECT_DOUBLE_EQ(after(1), -11 - 11 * 0.92);
    const double rest = after(60);
    // Each step is 0.92 of the last, so the glide nears 11 / (1 - 0.92) = 137.5 units and stops a
    // little short.
    EXPECT_NEAR(rest, -11 / 0.08, 2.5);
    EXPECT_EQ(after(5), rest);
}

TEST_F(Scroll, PastAnEndItSpringsBackExactlyOrCreepsNearly) {
    make_list(10);
    drag({100, 120, 110});
    EXPECT_EQ(after(60), 0);
    drag({100, 120, 103});
    EXPECT_NEAR(after(60), 1.09, 0.01);
    rows.y = -740;
    after(1);  // Shows the rows that are now in the window, so that one takes the press.
    drag({100});
    EXPECT_THAT(after(60), testing::AllOf(testing::Gt(-701.74), testing::Lt(-700)));
    EXPECT_FALSE(rows.children()[5]->visible);
    EXPECT_TRUE(rows.children()[6]->visible);
}

TEST_F(Scroll, DuringTheTutorialOnlyTapsWork) {
    make_list(10);
    player.pro().tutEnd = false;
    drag({200, 100});
    EXPECT_EQ(after(5), 0);
    const auto is_tap = [&](double y) { return list->is_tap({mewcrest::TouchEvent::MY_CLICK, rows, rows, {50, y}}); };
    player->wait(200);
    // Up to 50 units from the press at 200, and up to 200 ms, it is still a tap.
    EXPECT_TRUE(is_tap(250));
    EXPECT_FALSE(is_tap(251));
    player->wait(1);
    EXPECT_FALSE(is_tap(200));
}

TEST_F(Scroll, TheKnobMovesTheListAndStaysOnItsTrack) {
    make_list(10);
    // The knob goes to the touch less 110; 150 is halfway between its ends at 20 and 280, hence
    // half of -700.
    drag({110 + 150}, 330);
    EXPECT_EQ(rows.y, -350);
    drag({800}, 330);
    EXPECT_EQ(after(1), -700);
    EXPECT_EQ(knob->y, 280);
}

TEST_F(Scroll, AListThatFitsStaysAtItsStart) {
    make_list(2);
    drag({150, 100});
    drag({800}, 330);
    EXPECT_EQ(after(60), 0);
    EXPECT_EQ(knob->y, 20);
}

TEST_F(Scroll, AKnobWithNoRoomStaysAtItsStartWhileTheListMoves) {
    make_list(10, 30);
    drag({800}, 330);
    EXPECT_EQ(after(1), 0);
    drag({200, 100});
    EXPECT_LT(after(10), -100);
    EXPECT_EQ(knob->y, 20);
}

}  // namespace
