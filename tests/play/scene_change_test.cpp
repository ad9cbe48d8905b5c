/*
 * Checks the order and the frames in which the scene controller tells scenes to stop, go, appear
 * and start. Three probe scenes write each call into one shared list, and after() steps the frames
 * and empties that list. The tests thus read a change as slices of time.
 */
#include "play/player.h"

namespace {

using namespace mewcrest;
using testing::ElementsAre;
using testing::IsEmpty;

// Global, because the controller builds the probes itself from their registered types.
std::vector<std::string> calls;

/// A scene that only writes down what it is told.
template <char Letter>
class Probe : public IFScene {
public:
    Probe() : IFScene(Main::getInstance().stage(), "StartScene") { note("new"); }

    void _start() override { note("start"); }
    void play_loop() override {}
    void _remove() override { note("remove"); }
    void _delete() override { note("delete"); }
    void _taiki() override { note("taiki"); }
    void _fukki() override { note("fukki"); }
    void _chudan() override { note("chudan"); }
    void _active() override { note("active"); }

private:
    // The brackets matter: Letter + " " alone would move a pointer instead of joining text.
    static void note(const std::string& what) { calls.push_back(Letter + (" " + what)); }
};

class SceneChange : public testing::Test {
protected:
    SceneChange() {
        controller.registScence<Probe<'A'>>("A");
        controller.registScence<Probe<'B'>>("B");
        controller.registScence<Probe<'C'>>("C");
        player.until_scene(scenes::title);
        controller.toScene("A");
        // Throws away the calls of the first change, so each test starts in a running A with an
        // empty list.
        after(30);
    }

    /// What the scenes were told since the last call, once `frames` more have passed.
    std::vector<std::string> after(int frames) {
        player->tick(frames);
        return std::exchange(calls, {});
    }

    Player player;
    // Bound to the player above, which must therefore be declared first.
    SceneController& controller = player.main().sceneController;
};

TEST(FirstScene, StartsOnTheFrameTheCurtainHasClosed) {
    Player player;
    player->tick(7);
    EXPECT_FALSE(player.sees("TitleScene"));
    EXPECT_TRUE(player.sees("Loading.backdrop"));
    player->tick();
    EXPECT_FALSE(player.sees("Loading.backdrop"));
    EXPECT_EQ(player->scene(), scenes::title);
}

// Counted from the request: A stops at once, frame 8 swaps A for B, frame 17 starts B, and by
// frame 24 the curtain is gone.
TEST_F(SceneChange, StopsAtOnceSwapsBehindTheCurtainAndStartsAtTheGate) {
    controller.toScene("B");
    EXPECT_THAT(after(7), ElementsAre("A remove"));
    EXPECT_THAT(after(1), ElementsAre("A delete", "B new"));
    EXPECT_THAT(after(8), IsEmpty());
    EXPECT_EQ(player->scene(), "");
    EXPECT_THAT(after(1), ElementsAre("B start"));
    after(7);
    EXPECT_FALSE(player.sees("Loading"));
}

TEST_F(SceneChange, SlowFramesKeepTheCurtainClosedUntilAWholeWindowIsFast) {
    controller.toScene("B");
    // One frame before B would start. The slow frame then makes the count begin again.
    after(16);
    player->wait(400);
    EXPECT_THAT(after(17), IsEmpty());
    EXPECT_THAT(after(1), ElementsAre("B start"));
}

TEST_F(SceneChange, AChangeDuringAChangeStartsOver) {
    controller.toScene("B");
    // Uses up "A remove", which is why the list below begins with the deletion. B is never built.
    after(4);
    controller.toScene("C");
    EXPECT_THAT(after(10), ElementsAre("A delete", "C new"));
    controller.toScene("B");
    EXPECT_THAT(after(30), ElementsAre("C remove", "C delete", "B new", "B start"));
}

TEST_F(SceneChange, ASuspendWhileTheCurtainClosesStillReachesTheSceneBeingLeft) {
    controller.toScene("B");
    after(3);
    player->deactivate();
    player->activate();
    // A hears of the suspend but not of the return, and B, not started yet, hears of neither
    // below.
    EXPECT_THAT(after(7), ElementsAre("A chudan", "A delete", "B new"));
    player->deactivate();
    player->activate();
    EXPECT_THAT(after(30), ElementsAre("B start"));
    player->deactivate();
    player->activate();
    EXPECT_THAT(after(0), ElementsAre("B chudan", "B active"));
}

TEST_F(SceneChange, ParkedScenesComeBackOneOrTwoLevels) {
    // Leaves A and B parked under a running C. The calls of the first step are dropped.
    const auto park_two = [&] {
        controller.addScene("B");
        after(30);
        controller.addScene("C");
        EXPECT_THAT(after(30), ElementsAre("B taiki", "C new", "C start"));
    };
    park_two();
    // Two parked scenes are the limit.
    EXPECT_THROW(controller.addScene("A"), std::logic_error);
    controller.toTaikiFukki();
    EXPECT_THAT(after(30), ElementsAre("C remove", "C delete", "B fukki"));
    EXPECT_EQ(controller.getTaikiClass(), "A");
    controller.toTaikiFukki();
    EXPECT_THAT(after(30), ElementsAre("B remove", "B delete", "A fukki"));

    park_two();
    controller.toTaikiAndTaikiFukki();
    // B is dropped without being woken in between.
    EXPECT_THAT(after(30), ElementsAre("C remove", "B remove", "C delete", "B delete", "A fukki"));
}

TEST_F(SceneChange, AnUnknownSceneIsAnErrorThatNamesIt) {
    controller.toScene("Nowhere");
    // The request itself passes; the error comes with the swap on frame 8.
    EXPECT_THAT([&] { after(8); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Nowhere")));
}

TEST_F(SceneChange, EveryRealSceneCanBeLeftBeforeItHasStarted) {
    player.pro().erabareta = 1;
    for (const SceneClass scene : {scenes::map, scenes::island, scenes::plaza, scenes::title, scenes::splash}) {
        controller.toScene(scene);
        // Ten frames lie between the swap on frame 8 and the start on frame 17.
        after(10);
        EXPECT_TRUE(player.sees(scene));
    }
    player.until_scene(scenes::title);
}

}  // namespace
