/*
 * Checks how touches, keys and sticks become movement and turning, and that a drag is not taken
 * for a tap. Input enters through a simulated finger, as events pushed into the engine or by
 * direct calls, and is read back from the input system, the engine's stick values or the scene.
 * Input is state shared across frames, so a test has to release what it holds before it tries
 * another source.
 */
#include "content/ui/kit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/platform/application.h"
#include "game/fuel/fuel_cistern.h"
#include "game/input/on_screen_drag_area.h"
#include "game/input/player_input_system.h"
#include "game/player/player_object.h"
#include "game/screens/screens_test.h"

namespace tests {
namespace {

using namespace game;
using engine::Vec2;

class ControlsTest : public ScreensTest {
protected:
    static PlayerInputSystem& Controls() { return *PlayerInputSystem::Instance(); }
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y;
    }
};

TEST_F(ControlsTest, TheStickJumpsToTheFingerAndReturns) {
    Start();
    engine::Node& stick = Widget("MoveStick");
    const Vec2 rest = MiddleOf(stick);
    const Vec2 finger = rest + Vec2(90, 40);

    Player().Press(finger);
    Player().MovePointer(finger + Vec2(0, 300));
    // The stick's middle stays where the finger landed, however far the finger then goes. The pull
    // of 300 is cut to a length of 1.
    ExpectNear(MiddleOf(stick), finger);
    ExpectNear(Controls().GetPlayerMovementInput(), {0, 1});

    Player().Release();
    ExpectNear(MiddleOf(stick), rest);
    ExpectNear(Controls().GetPlayerMovementInput(), {0, 0});
}

TEST_F(ControlsTest, KeysAndTheRightStickMoveAndTheLeftStickTurns) {
    SetSaved(keys::Settings, SettingsSaveTable{.DoubleJoystick = true, .RotationSensitivity = 0});
    Start();
    engine::Input().Push(engine::KeyInput{engine::Key::A, true});
    Player().RunFrames();
    ExpectNear(Controls().GetPlayerMovementInput(), {-1, 0});
    // Without this the A key would stay down and mix its push to the left into the right stick's
    // movement.
    engine::Input().ReleaseAll();

    const engine::Node& body = First<PlayerObject>().GetNode();
    const float yaw = body.EulerAngles().y;
    engine::Input().Push(engine::StickInput{engine::Stick::Right, {0, 0.8f}});
    engine::Input().Push(engine::StickInput{engine::Stick::Left, {1, 0}});
    Player().Wait(1);
    EXPECT_GT(Controls().GetPlayerMovementInput().y, 0.7f);
    // A stick held fully to the side for one second turns the body by about 120 degrees at this
    // saved sensitivity. DeltaAngle keeps the result right when the yaw wraps past a full circle.
    EXPECT_NEAR(engine::DeltaAngle(yaw, body.EulerAngles().y), 120, 3);
}

TEST_F(ControlsTest, ADragThatBeginsOnAFixtureOnlyTurnsTheView) {
    Start();
    const Vec2 onTheTank = Player().Face(First<FuelCistern>());
    Player().Drag(onTheTank, onTheTank + Vec2(200, 0));
    EXPECT_FALSE(driver::FindWidget("CloseShopButton"));
}

TEST_F(ControlsTest, DragsAreSmoothedAndHandedOutOnce) {
    Start();
    Controls().ChangeRotationSensitivity(2);
    Controls().OnPlayerRotationControllerDrag({4, 0});
    Controls().OnPlayerRotationControllerDrag({0, 8});
    // Each drag is averaged with what was there before: (4, 0) gives (2, 0), then (0, 8) gives (1,
    // 4). Times the sensitivity of 2 and the factor 1.3, that is (2.6, 10.4).
    ExpectNear(Controls().GetPlayerRotationInput(), Vec2(0.25f * 4, 0.5f * 8) * 2.f * 1.3f);
    // Reading empties the stored drag, so one movement cannot turn the view in two frames.
    ExpectNear(Controls().GetPlayerRotationInput(), {0, 0});
}

TEST_F(ControlsTest, ADragAreaFollowsAFingerFromItsOwnSideForOneFrameAMove) {
    Start();
    engine::CreateNode("Area").Add<OnScreenDragArea>()._startDragAllowedArea = OnScreenAllowedArea::RightSide;
    const auto stick = [] { return engine::Input().StickValue(engine::Stick::Left); };
    const Vec2 middle = engine::Screen().Size() / 2.f;

    // The exact middle does not belong to the right side, so this press is ignored; one pixel
    // further right is accepted below.
    Player().Press(middle);
    Player().MovePointer(middle + Vec2(1, 0));
    ExpectNear(stick(), {0, 0});
    Player().Release();

    Player().Press(middle + Vec2(1, 0));
    Player().MovePointer(middle + Vec2(1, 1));
    ExpectNear(stick(), {0, 1});
    Player().RunFrames();
    // The finger is still down but has not moved in this frame, so the stick falls back to zero.
    ExpectNear(stick(), {0, 0});
}

TEST_F(ControlsTest, ASpringyButtonInAListClicksOnceOrScrolls) {
    Start();
    using namespace content::ui;
    int clicks = 0;
    engine::Instantiate(
        {"List", [&](Node& node) {
             Node& list = AddScrollList(MakeScreenCanvas(node, 1), "Rows", Size(400, 400));
             AddButton(list, "Springy", Height(300), {.springs = true}).Clicked.Subscribe(nullptr, [&] {
                 ++clicks;
             });
             // Makes the rows 1200 high in a list of 400, since a list that fits its content would
             // have nothing to scroll.
             AddGroup(list, "Filler", Height(900));
         }});
    engine::Node& button = Widget("Springy");
    DoubleClick(button, 0);
    EXPECT_EQ(clicks, 1);

    Player().Drag(MiddleOf(button), MiddleOf(button) + Vec2(0, 80));
    Player().Wait(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(button.GetInParents<engine::ScrollView>()->Offset(), 50);
    // The button must have sprung back to full size although the drag took the press away from it.
    EXPECT_EQ(button.LocalScale(), engine::Vec3(1));
}

}  // namespace
}  // namespace tests
