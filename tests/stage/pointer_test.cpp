/*
 * Checks how the stage maps points to nodes, routes pointer events and measures bounds. Each test
 * builds a small scene from JSON through the fixture, then picks points, drives the pointer or
 * reads sizes. Coordinates are plain stage units, so expected results can be worked out from the
 * boxes.
 */
#include "stage/stage_fixture.h"

namespace {

using testing::ElementsAre;

class Pointer : public StageTest {
protected:
    std::string name_at(stage::Point point) {
        const stage::Node* hit = host->stage.pick(point);
        // A miss becomes a word, so the case table can list it beside node names.
        return hit != nullptr ? hit->name : "nothing";
    }
};

TEST_F(Pointer, APressGoesToTheTopmostDrawnShapeInsideItsMask) {
    assets.write("art/ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
        <circle r="40" fill="none" stroke="red" stroke-width="20"/></svg>)");
    show(R"({"it": {"children": [
        {"name": "ground", "box": [600, 100]},
        {"name": "ring", "art": "ring", "x": 50, "y": 50},
        {"name": "clear", "box": [50, 50], "x": 100, "alpha": 0},
        {"name": "hidden", "box": [50, 50], "x": 200, "visible": false},
        {"touch": false, "children": [{"name": "ghost", "box": [50, 50], "x": 300}]},
        {"name": "window", "box": [20, 50], "x": 400},
        {"name": "masked", "box": [100, 50], "x": 400, "mask": "window"}]}})");
    // The ring's stroke covers radii 30 to 50 around (50, 50): (50, 10) is 40 away and hits, while
    // the centre falls through to the ground. Zero alpha still catches a press; an invisible node
    // or a child of an untouchable parent doesn't.
    const std::vector<std::pair<stage::Point, std::string>> cases{
        {{50, 10}, "ring"},    {{50, 50}, "ground"},  {{110, 10}, "clear"},  {{210, 10}, "ground"},
        {{310, 10}, "ground"}, {{410, 10}, "masked"}, {{430, 10}, "ground"}, {{10, 200}, "nothing"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(name_at(point), name) << point.x << "," << point.y;
}

TEST_F(Pointer, EventsBubbleAndALiftedFingerLeavesOnlyAfterItsRelease) {
    stage::Clip& group = show(R"({"it": {"children": [
        {"name": "a", "box": [50, 50]}, {"name": "b", "box": [50, 50], "x": 50}]}})");
    // Must precede the connections, which copy the name into their text.
    group.name = "group";
    std::vector<std::string> seen;
    std::vector<stage::Handle> handles;
    for (stage::Node* node : {&group.child("a"), static_cast<stage::Node*>(&group)}) {
        for (const auto& [signal, word] : {std::pair{&node->pressed, "press "},
                                           {&node->moved, "move "},
                                           {&node->released, "release "},
                                           {&node->rolled_out, "out "}}) {
            handles.push_back(signal->connect([&, text = word + node->name](const auto&) { seen.push_back(text); }));
        }
    }
    host->stage.move({10, 10});
    host->stage.press({10, 10});
    // Leaves a but stays inside group through b, so only a rolls out here.
    host->stage.move({60, 10});
    host->stage.release({60, 10});
    EXPECT_THAT(seen, ElementsAre("press a", "press group", "out a", "move group", "release group", "out group"));
}

TEST_F(Pointer, BoundsFollowTransformsAndMasks) {
    stage::Clip& clip = show(R"({"it": {"children": [
        {"name": "turned", "box": [40, 20], "centered": true, "x": 100, "rotation": 90, "scale": 2},
        {"name": "window", "box": [10, 10]},
        {"name": "long", "box": [10, 500], "mask": "window"}]}})");
    // 40 by 20 doubles to 80 by 40, and the quarter turn swaps the sides.
    EXPECT_NEAR(clip.child("turned").width(), 40, 1e-9);
    EXPECT_NEAR(clip.child("turned").height(), 80, 1e-9);
    // A node's own height ignores its mask.
    EXPECT_EQ(clip.child("long").height(), 500);
    // The parent counts only the masked part, 0 to 10, which lies within turned's -40 to 40.
    EXPECT_NEAR(clip.height(), 80, 1e-9);
}

}  // namespace
