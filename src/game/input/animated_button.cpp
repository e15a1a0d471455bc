/*
 * Turns a press into a click through a chain of short tweens: shrink on press, spring back on
 * release, punch, then the click. `pressCounts` carries an accepted press to its release, and
 * `_wasClicked` blocks further presses from that release until the chain ends. Drags are passed on
 * to the scroll view around the button.
 */
#include "game/input/animated_button.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/traversal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

// The tweens run in real time, so that a dialog that stops the game can still be closed.
constexpr float PhaseSeconds = 0.05f;
constexpr float PressedScale = 0.75f;
constexpr float PunchAmount = 0.15f;

}  // namespace

void AnimatedButton::OnCreate() {
    _baseButtonScale = GetNode().LocalScale();
}

void AnimatedButton::OnPress(const engine::PointerEvent&) {
    // Raised even for a press that is then ignored because the button is still springing back.
    Pressed.Raise();
    pressCounts = !_wasClicked;
    if (pressCounts)
        engine::tween::Scale(GetNode(), _baseButtonScale * PressedScale, PhaseSeconds).SetUnscaled();
}

void AnimatedButton::OnRelease() {
    Released.Raise();
    if (!std::exchange(pressCounts, false)) return;
    _wasClicked = true;
    // Stops a shrink that is still running, which would otherwise compete with the tween back to
    // full size.
    engine::tween::Kill(GetNode());
    engine::tween::Scale(GetNode(), _baseButtonScale, PhaseSeconds).SetUnscaled().OnComplete([this] {
        Punch();
    });
}

void AnimatedButton::Punch() {
    engine::tween::PunchScale(GetNode(), engine::Vec3(PunchAmount), PhaseSeconds)
        .SetUnscaled()
        .OnComplete([this] { HandleClick(); });
}

void AnimatedButton::HandleClick() {
    // Cleared before the checks, so the button takes presses again even when this one does not
    // click.
    _wasClicked = false;
    // Its screen may have closed during the animation, by another of its buttons.
    if (!std::exchange(_isDragging, false) && engine::IsOnShow(GetNode()) && IsInteractable())
        Clicked.Raise();
}

void AnimatedButton::OnBeginDrag(const engine::PointerEvent& pointer) {
    _objectScrollRect = GetNode().GetInParents<engine::ScrollView>();
    // Outside a scroll view a drag is not noted, so the press still ends in a click.
    if (!_objectScrollRect) return;
    _objectScrollRect->OnBeginDrag(pointer);
    // An ignored press leaves this false, since it starts no chain of its own that would clear it.
    _isDragging = pressCounts;
}

void AnimatedButton::OnDrag(const engine::PointerEvent& pointer) {
    if (_objectScrollRect) _objectScrollRect->OnDrag(pointer);
}

void AnimatedButton::OnEndDrag(const engine::PointerEvent& pointer) {
    if (const auto list = std::exchange(_objectScrollRect, nullptr)) list->OnEndDrag(pointer);
}

}  // namespace game
