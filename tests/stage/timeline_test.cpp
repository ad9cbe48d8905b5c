/*
 * Steps clips on a headless host and checks where their playheads stand. A clip starts on frame 1,
 * and a tick moves it on by one while it plays and is on the display. The same tick runs timers,
 * frame scripts and callbacks, in an order that the tests pin down.
 */
#include "stage/stage_fixture.h"

namespace {

using testing::ElementsAre;
using Timeline = StageTest;

TEST_F(Timeline, PlaysFromOneWrapsAndStopsWhereTold) {
    stage::Clip& clip = show(R"({"it": {"frames": 4, "stops": [3]}})");
    // Two ticks reach the stop on frame 3 and the other three change nothing. After play(), two
    // more go to 4 and round to 1.
    tick(5);
    EXPECT_EQ(clip.frame(), 3);
    clip.play();
    tick(2);
    EXPECT_EQ(clip.frame(), 1);
    clip.play_from(3);
    EXPECT_FALSE(clip.playing());
    EXPECT_THROW(clip.stop_at(5), platform::AssetError);
}

TEST_F(Timeline, HiddenClipsPlayButThoseOffTheDisplayRest) {
    stage::Clip& hidden = show(R"({"it": {"frames": 9}})");
    hidden.visible = false;
    const stage::ClipPtr loose = host->stage.library().create("it");
    tick(3);
    EXPECT_EQ(hidden.frame(), 4);
    EXPECT_EQ(loose->frame(), 1);
}

TEST_F(Timeline, ATickRunsTimersThenClipsThenScriptsThenCallbacks) {
    stage::Clip& first = show(R"({"it": {"frames": 9}})");
    stage::Clip& second = host->stage.root().add_symbol("it");
    std::vector<std::string> order;
    // Each note carries the frame of the second clip: the timer still sees 1, the first clip's
    // script already sees 2, so both clips move before the script runs.
    const auto note = [&](const std::string& what) {
        return [&, what] { order.push_back(what + std::to_string(second.frame())); };
    };
    const stage::Handle callback = host->stage.every_frame(note("callback"));
    first.on_frame(2, note("script"));
    const stage::Handle timer = host->stage.after(10, note("timer"));
    tick();
    first.stop_at(2);
    EXPECT_THAT(order, ElementsAre("timer1", "script2", "callback2", "script2"));
}

TEST_F(Timeline, DrivesOnlyWhatItAnimates) {
    stage::Clip& clip = show(R"({"it": {"frames": 9, "children": [
        {"name": "dot", "y": 7, "show": [1, 5], "keys": {"1": {"x": 0}, "5": {"x": 40, "ease": "in"}, "9": {"x": 80}}}]}})");
    stage::Node& dot = clip.child("dot");
    dot.y = 99;
    dot.visible = false;
    tick(2);
    EXPECT_EQ(dot.position(), (stage::Point{20, 99}));
    EXPECT_FALSE(dot.visible);
    // Frame 7 is halfway from 40 to 80, but the ease of key 5 makes that a quarter of the way: 40
    // + 10 = 50.
    tick(4);
    EXPECT_EQ(dot.x, 50);
    EXPECT_FALSE(dot.present());
}

TEST_F(Timeline, AScriptMayRemoveEverything) {
    stage::Clip& scene =
        show(R"({"it": {"children": [{"name": "a", "symbol": "loop"}, {"name": "b", "symbol": "loop"}]},
                                  "loop": {"frames": 3}})");
    const std::weak_ptr<stage::Node> watch = scene.weak_from_this();
    bool later_script_ran = false;
    scene.child<stage::Clip>("a").on_frame(2, [&] {
        // The clip has to outlive its own removal until the script returns. After the tick, scene
        // refers to nothing.
        scene.remove();
        scene.name = "still alive";
    });
    scene.child<stage::Clip>("b").on_frame(2, [&] { later_script_ran = true; });
    tick();
    EXPECT_FALSE(later_script_ran);
    EXPECT_TRUE(watch.expired());
}

TEST_F(Timeline, TimersEndWithTheirHandlesAndRunWhileFramesStand) {
    stage::Clip& clip = show(R"({"it": {"frames": 99}})");
    int repeats = 0;
    int once = 0;
    stage::Handle repeating = host->stage.every(1000, [&] { ++repeats; });
    const stage::Handle single = host->stage.after(1500, [&] { ++once; });
    (void)host->stage.after(10, [] { FAIL() << "its handle was dropped"; });
    host->stage.set_frame_rate(0);
    // 48 ticks pass as 2 seconds even while frames stand, so 2 repeats fall here and 3 in the
    // wait.
    tick(48);
    host->wait(3000);
    repeating.reset();
    host->wait(3000);
    EXPECT_EQ(repeats, 5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(clip.frame(), 1);
}

}  // namespace
