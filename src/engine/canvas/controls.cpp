/*
 * Turns pointer events into presses, clicks and values for buttons, toggles and sliders, and shows
 * their state. The base control decides whether a press counts and remembers which pointer made
 * it; the derived controls act on the press, release and click hooks. Values change through one
 * setter for each control, which raises the event, while the knob, fill and handle follow when the
 * control is next arranged.
 */
#include "engine/canvas/controls.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float PressedBrightness = 0.85f;
constexpr float PressedSinking = 4;  ///< Units by which a pressed button's longer side shrinks at each end.
constexpr float DisabledOpacity = 0.5f;
constexpr float KnobSeconds = 0.12f;

}  // namespace

bool Control::IsInteractable() const {
    // The walk starts at the control's own node, so a group beside it counts too. A disabled group
    // is passed over.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::SetInteractable(bool value) {
    interactable = value;
}

void Control::Affect(CanvasState& state, const Rect&) const {
    if (!interactable || !state.interactable) {
        state.opacity *= DisabledOpacity;
        state.saturation = 0;
    } else if (IsPressed()) {
        state.brightness *= PressedBrightness;
    }
}

void Control::OnPointerDown(const PointerEvent& event) {
    // The first pointer holds the control until it lifts; a second finger neither presses again
    // nor releases it.
    if (IsPressed() || !IsInteractable()) return;
    pressingPointer = event.pointerId;
    OnPress(event);
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (pressingPointer != event.pointerId) return;
    // Cleared before the hook, so that a release handler already sees the control as not pressed.
    // Interactability is not asked here, or a control disabled in mid-press would stay pressed.
    pressingPointer.reset();
    OnRelease();
}

void Control::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick();
}

void EnterClicks::OnFrame() {
    if (!stoodOnShow || !Input().WasKeyPressed(Key::Enter)) return;
    if (const Ref<Button> button = ShownButton()) button->Clicked.Raise();
}

void EnterClicks::OnLateFrame() {
    // Noted after the frame hooks, so a button that appears during a frame can answer Enter from
    // the next frame on.
    stoodOnShow = ShownButton() != nullptr;
}

Ref<Button> EnterClicks::ShownButton() const {
    const Ref<Button> button = GetNode().Get<Button>();
    return button && IsOnShow(GetNode()) && button->IsInteractable() ? button : nullptr;
}

void Button::Affect(CanvasState& state, const Rect& rect) const {
    Control::Affect(state, rect);
    if (!IsPressed()) return;
    // A button 200 by 50 gets 1 - 8 / 200 = 0.96 and is drawn 192 wide, 4 units less at each end.
    // The floor of 16 units keeps the scale of a tiny button from falling below one half.
    const float scale = 1 - 2 * PressedSinking / std::max({rect.width, rect.height, 4 * PressedSinking});
    // The offset keeps the centre where it is: c * (1 - s) + c * s = c.
    state.transform *= ComposeMatrix(Vec3(rect.Center() * (1 - scale), 0), Quat(), Vec3(scale));
}

bool Toggle::IsOn() const {
    return on;
}

void Toggle::SetOn(bool value, bool animate, Notify notify) {
    if (value == on) return;
    on = value;
    // The old slide has to stop first, or it would go on writing the same travel as the new one.
    slide.Kill();
    if (animate) {
        slide = tween::Value(
                    *this, [this] { return travel; }, [this](float to) { travel = to; }, on, KnobSeconds)
                    .SetUnscaled();
    } else {
        travel = on;
    }
    if (notify == Notify::Yes) Changed.Raise(on);
}

void Toggle::Arrange() {
    if (knob) knob->SetAnchors({travel, 0.5f}, {travel, 0.5f});
    if (track) track->color = Mix(offColor, onColor, travel);
}

void Toggle::OnClick() {
    // In a group the click asks for on even when the toggle is on already, which changes nothing,
    // so a click cannot leave the group without a choice.
    SetOn(grouped || !on);
}

int ToggleGroup::SelectedIndex() const {
    return selected;
}

void ToggleGroup::Select(int index, Notify notify) {
    if (index < 0 || index >= std::ssize(toggles)) return;
    // Stored before the toggles are told, because the one that turns on calls Select again through
    // its event. That inner call finds the index unchanged and does not raise Selected a second
    // time.
    const bool changed = std::exchange(selected, index) != index;
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOn(i == index, true, notify);
    if (changed && notify == Notify::Yes) Selected.Raise(index);
}

void ToggleGroup::OnCreate() {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->grouped = true;
        // Set before subscribing and without notice, so the starting choice is not announced.
        toggles[i]->SetOn(i == selected, false, Notify::No);
        toggles[i]->Changed.Subscribe(this, [this, i](bool on) {
            if (on) Select(i);
        });
    }
}

float Slider::Min() const {
    return min;
}

float Slider::Max() const {
    return max;
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    // A reversed range shrinks to its lower bound, as std::clamp needs min not above max:
    // SetRange(2, 1) gives 2 to 2.
    max = std::max(newMin, newMax);
    SetValue(value);
}

float Slider::Value() const {
    return value;
}

void Slider::SetValue(float wanted, Notify notify) {
    const float clamped = std::clamp(wanted, min, max);
    if (std::exchange(value, clamped) != clamped && notify == Notify::Yes) Changed.Raise(clamped);
}

void Slider::Arrange() {
    const float share = InverseLerp(min, max, value);
    if (fill) fill->SetAnchors({0, 0}, {share, 1});
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsPressed()) OnPress(event);
}

void Slider::OnPress(const PointerEvent& event) {
    // Without a handle the slider's own rectangle is the track. On a track from -100 to 100, a
    // press at 50 is a share of 0.75, so a range of 0 to 10 gives 7.5.
    const RectTransform& track = RectOf(handle ? *handle->GetNode().Parent() : GetNode());
    const Rect span = track.LocalRect();
    SetValue(Lerp(min, max, InverseLerp(span.x, span.Max().x, track.ScreenToLocal(event.position).x)));
}

}  // namespace engine
