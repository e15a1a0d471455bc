/*
 * Teaches looking and walking side by side, ticking each off when the player has done it. `Show`
 * resets the screen and starts `TeachControls`, which waits for both lessons, then hides the
 * screen and starts the tutorial.
 */
#include "game/tutorial/controls_tutorial_screen.h"

#include "engine/canvas/localized_label.h"
#include "game/input/player_input_system.h"
#include "game/input/touch_controls.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/screens/screen_support.h"

namespace game {

namespace {

constexpr float WalkDistance = 1;

bool IsPushed(const engine::InputAction& action) {
    // Any input other than exactly zero counts as a push.
    return action.Value() != engine::Vec2(0);
}

engine::Vec3 PlayerPosition() {
    return ThePlayer().GetNode().Position();
}

void Tick(engine::Node& checkmark) {
    checkmark.SetActive(true);
    PlayUi(UIClipType::NOTIFICATION);
}

}  // namespace

void ControlsTutorialScreen::OnCreate() {
    BaseUIScreen::OnCreate();
    PlayerInputSystem::e_OnControllerTypeChanged().Subscribe(this, &ControlsTutorialScreen::ExplainLooking);
}

void ControlsTutorialScreen::ExplainLooking(bool dragging) {
    // A drag turns the view wherever it starts, except in the walking stick's corner; the other layout has a
    // second stick on the right instead.
    if (LookHow)
        LookHow->SetText(engine::LocalizedString{std::string(dragging ? LookByDragging : LookWithTheStick)});
}

void ControlsTutorialScreen::Show() {
    BaseUIScreen::Show();
    ExplainLooking(PlayerInputSystem::Instance()->IsAlternativeRotationControllerEnabled());
    MoveScreen->SetActive(true);
    DragScreen->SetActive(true);
    MoveCheckmark->SetActive(false);
    DragCheckmark->SetActive(false);
    // Ends a run left from an earlier `Show`, which could otherwise tick the marks and start the
    // tutorial a second time.
    StopAllRoutines();
    StartRoutine(TeachControls());
}

engine::Routine ControlsTutorialScreen::TeachControls() {
    // Started before walking is awaited, so the player may do the two in either order.
    const engine::RoutineHandle looking = StartRoutine(TeachLooking());
    co_await TeachWalking();
    co_await looking;
    co_await engine::Seconds(infoTime);
    Hide();
    GameManager::Instance()->ShowTutorial();
}

engine::Routine ControlsTutorialScreen::TeachLooking() {
    bool dragged = false;
    // Declared after `dragged`, so it is destroyed first: the handler holds a reference to
    // `dragged` and must not outlive it.
    const base::Lifetime listening;
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag().Subscribe(
        &listening, [&](engine::Vec2) { dragged = true; });
    // The layout with two sticks has no drag area.
    co_await engine::Until(
        [&] { return dragged || IsPushed(PlayerInputSystem::Instance()->Inputs().Rotate); });
    co_await engine::Seconds(infoTime);
    Tick(*DragCheckmark);
}

engine::Routine ControlsTutorialScreen::TeachWalking() {
    co_await engine::Until([] { return IsPushed(PlayerInputSystem::Instance()->Inputs().Move); });
    // Measured from where the first push is noticed, in a straight line: circling within 1 unit of
    // this point does not finish the lesson.
    const engine::Vec3 start = PlayerPosition();
    co_await engine::Until([start] { return glm::distance(PlayerPosition(), start) > WalkDistance; });
    Tick(*MoveCheckmark);
}

}  // namespace game
