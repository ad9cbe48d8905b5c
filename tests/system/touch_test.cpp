/*
 * Drives MyClickManager with presses, moves and releases on a small scene and checks which
 * handlers hear them. The fixture's handlers add their label and the target's name to seen, so one
 * list shows both the order of calls and what each was told. Brightness shows the pressed look,
 * which the manager sets to -0.3 here unless told otherwise.
 */
#include "stage/stage_fixture.h"
#include "system/my_click_manager.h"

namespace {

using mewcrest::TouchEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class Touch : public StageTest {
protected:
    static constexpr stage::Point on_button{10, 10};
    static constexpr stage::Point on_ground{150, 150};

    mewcrest::MyClickManager::Handler note(const std::string& what) {
        return [this, what](const TouchEvent& event) { seen.push_back(what + ":" + event.target.name); };
    }
    void tap(stage::Point point) {
        finger.press(point);
        finger.release(point);
    }

    // These members are initialised in the order they stand: show() has to come first, because it
    // creates the host that finger refers to. The button covers the corner of the ground, so (10,
    // 10) hits the button and (150, 150) only the ground.
    stage::Clip& scene = show(R"({"it": {"children": [
        {"name": "ground", "box": [200, 200]}, {"name": "button", "box": [50, 50]}]}})");
    stage::Node& button = scene.child("button");
    stage::Stage& finger = host->stage;
    mewcrest::MyClickManager clicks{-0.3};
    std::vector<std::string> seen;
};

TEST_F(Touch, LeavingAButtonCancelsItsClickForGood) {
    clicks.addEventListener(button, note("click"));
    clicks.addEventListenerOut(button, note("out"));
    finger.press(on_button);
    EXPECT_EQ(button.brightness, -0.3);
    EXPECT_TRUE(clicks.is_down(button));
    finger.move(on_ground);
    EXPECT_EQ(button.brightness, 0);
    // Coming back over the button neither tints it nor revives the click.
    finger.move(on_button);
    finger.release(on_button);
    EXPECT_THAT(seen, ElementsAre("out:button"));
}

TEST_F(Touch, AContainerHearsItsButtonsAndThenItself) {
    scene.name = "scene";
    clicks.addEventListenerDownUp(scene, note("scene down"), note("scene click"));
    clicks.addEventListenerMove(scene, note("scene move"));
    clicks.addEventListener(button, note("click"));
    finger.press(on_button);
    finger.move({12, 12});
    finger.release(on_button);
    // The scene's click handler runs twice, first with the button as target and then with the
    // scene, while its down handler hears only of the scene.
    EXPECT_THAT(seen, ElementsAre("scene down:scene", "scene move:button", "click:button", "scene click:button",
                                  "scene click:scene"));
}

TEST_F(Touch, TheLastPressRegistrationWinsAndResetsThePressedLook) {
    clicks.addEventListener(button, note("click"));
    clicks.setDownMeido(button, -0.6);
    clicks.setDefaultMeido(button, -0.1);
    // Registering a press again replaces the click handler and puts the pressed look back from
    // -0.6 to -0.3, but the default look of -0.1 stays.
    clicks.addEventListenerDown(button, note("down"));
    finger.press(on_button);
    EXPECT_EQ(button.brightness, -0.3);
    finger.release(on_button);
    EXPECT_EQ(button.brightness, -0.1);
    EXPECT_THAT(seen, ElementsAre("down:button"));
}

TEST_F(Touch, ADisabledButtonIsSilentAndAClearOneIsNeverTinted) {
    clicks.addEventListener(button, note("click"));
    finger.press(on_button);
    clicks.setClickFlg(button, false);
    finger.release(on_button);
    finger.press(on_button);
    EXPECT_EQ(button.brightness, 0);
    finger.release(on_button);
    EXPECT_THAT(seen, IsEmpty());

    button.alpha = 0;
    clicks.setDefaultMeido(button, -0.3);
    EXPECT_EQ(button.brightness, 0);
}

TEST_F(Touch, AHandlerMayDropEverythingButTheScenesOwnRecord) {
    clicks.addEventListenerDown(scene, note("down"));
    clicks.addEventListener(button, [&](const TouchEvent&) {
        // This drops the record of the very handler that is running, which must still finish its
        // next line. The scene's own handler remains and hears the second tap.
        clicks.removeEventListenerAll(scene);
        seen.emplace_back("dropped");
    });
    tap(on_button);
    tap(on_button);
    EXPECT_THAT(seen, ElementsAre("down:", "dropped", "down:"));
    EXPECT_FALSE(clicks.hitCheck(button));
}

TEST_F(Touch, ARecordEndsWithItsObject) {
    // Its count shows when the handler is destroyed: once the record is gone, only this pointer is
    // left.
    const auto held_by_handler = std::make_shared<int>();
    clicks.addEventListener(button, [held_by_handler, this](const TouchEvent&) { scene.remove(); });
    tap(on_button);
    tick();
    EXPECT_EQ(held_by_handler.use_count(), 1);
}

}  // namespace
