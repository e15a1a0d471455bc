/*
 * Turns queued device events into a state that stays the same for a frame. Push only queues;
 * BeginFrame clears what lasted one frame, applies the queue and then raises the pointer events.
 * An event that would hide a press or a release from the frame stops the intake and waits with all
 * those behind it. Input actions read the resulting keys and sticks on demand.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "base/runtime.h"
#include "engine/input/input_action.h"

namespace engine {
namespace {

constexpr int MouseId = 0;

Vec2 Further(Vec2 a, Vec2 b) {
    return glm::length(b) > glm::length(a) ? b : a;
}

// Enumerators serve directly as indices, so Key must stay within the 32 bits of KeySet and Stick
// within the two array entries.
template <class Enum>
std::size_t IndexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

// Opposite keys held together cancel out to 0.
float KeyAxis(Key negative, Key positive) {
    return float(Input().IsKeyHeld(positive)) - float(Input().IsKeyHeld(negative));
}

}  // namespace

InputState& Input() {
    return base::Static<InputState>();
}

void InputState::Push(InputEvent event) {
    queue.push_back(std::move(event));
}

void InputState::BeginFrame() {
    TakeEvents();
    // Raised after the whole intake, so a handler sees the frame's final state.
    RaisePointerEvents();
}

void InputState::BeginPrivateFrame(const std::function<void()>& reader) {
    TakeEvents();
    for (const Pointer& pointer : pointers) {
        if (pointer.wentUp) PointerUp.Raise(pointer);
    }
    reader();
    // Must follow the reader, which still needs this frame's presses and text, and precede the
    // setting aside, so that released pointers are not kept.
    ForgetLastFrame();
    hiddenPointers = std::exchange(pointers, {});
    // Unlike pointers, keys and sticks are not set aside: they count as idle until a new event
    // arrives.
    heldKeys.reset();
    std::ranges::fill(sticks, Vec2());
}

void InputState::TakeEvents() {
    if (!hiddenPointers.empty()) pointers = std::exchange(hiddenPointers, {});
    ForgetLastFrame();
    auto next = queue.begin();
    // Stopping rather than skipping keeps the order. Of a press, a release and a typed text queued
    // together, the first frame takes the press, the next one the release and the text.
    for (; next != queue.end() && !MustWaitAFrame(*next); ++next) {
        std::visit([this](const auto& input) { Apply(input); }, *next);
    }
    queue.erase(queue.begin(), next);
}

void InputState::ReleaseAll() {
    // Cleared before the releases are pushed below, which the next frame takes in as ordinary
    // ones.
    queue.clear();
    hiddenPointers.clear();
    for (Pointer& pointer : pointers) {
        if (!pointer.held) continue;
        pointer.cancelled = true;
        Push(PointerInput{pointer.id, PointerPhase::Up, pointer.position});
    }
    heldKeys.reset();
    std::ranges::fill(sticks, Vec2());
    std::ranges::fill(virtualSticks, Vec2());
}

void InputState::ForgetLastFrame() {
    // A released pointer thus stays listed for the one frame in which it went up.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.wentUp; });
    for (Pointer& pointer : pointers) {
        pointer.wentDown = false;
        pointer.delta = {};
    }
    wheel = 0;
    pressedKeys.reset();
    typedText.clear();
    keystrokes.clear();
}

Pointer* InputState::FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

// A pointer that went down this frame cannot go up in it, and an id released this frame cannot be
// pressed again until its old entry is gone.
bool InputState::MustWaitAFrame(const InputEvent& event) {
    const auto* input = std::get_if<PointerInput>(&event);
    const Pointer* pointer = input ? FindPointer(input->id) : nullptr;
    if (!pointer) return false;
    return input->phase == PointerPhase::Up ? pointer->wentDown
                                            : input->phase == PointerPhase::Down && pointer->wentUp;
}

void InputState::Apply(const PointerInput& input) {
    if (input.id == MouseId) mouse.position = input.position;
    Pointer* pointer = FindPointer(input.id);
    if (!pointer && input.phase == PointerPhase::Down) {
        pointers.push_back({.id = input.id,
                            .position = input.position,
                            .pressPosition = input.position,
                            .wentDown = true,
                            .held = true,
                            .pressedWith = input.held});
    }
    // Also leaves after adding a new press, as `pointer` is still null then. Moves of a mouse
    // without a held button end here too.
    if (!pointer || !pointer->held) return;

    // Must come before the position is overwritten. Moves from 10 to 14 to 20 add up to 10.
    pointer->delta += input.position - pointer->position;
    pointer->position = input.position;
    if (input.phase == PointerPhase::Up) {
        pointer->held = false;
        pointer->wentUp = true;
    }
}

void InputState::Apply(const WheelInput& input) {
    wheel += input.notches;
}

void InputState::Apply(const KeyInput& input) {
    heldKeys[IndexOf(input.key)] = input.down;
    if (!input.down) return;
    // Stays set for the frame even if the release follows at once, so a quick tap is not missed
    // when `heldKeys` is already clear.
    pressedKeys[IndexOf(input.key)] = true;
    keystrokes.push_back(input);
}

void InputState::Apply(const TextInput& input) {
    typedText += input.text;
    keystrokes.push_back(input);
}

void InputState::Apply(const EditInput& input) {
    keystrokes.push_back(input);
}

void InputState::Apply(const StickInput& input) {
    sticks[IndexOf(input.stick)] = input.value;
}

void InputState::RaisePointerEvents() const {
    for (const Pointer& pointer : pointers) {
        if (pointer.wentDown) PointerDown.Raise(pointer);
        if (pointer.delta != Vec2()) PointerMoved.Raise(pointer);
        if (pointer.wentUp) PointerUp.Raise(pointer);
    }
}

std::span<const Pointer> InputState::Pointers() const {
    return pointers;
}

const Pointer& InputState::Primary() const {
    return pointers.empty() ? mouse : pointers.front();
}

float InputState::Wheel() const {
    return wheel;
}

bool InputState::IsKeyHeld(Key key) const {
    return heldKeys[IndexOf(key)];
}

bool InputState::WasKeyPressed(Key key) const {
    return pressedKeys[IndexOf(key)];
}

const std::string& InputState::TypedText() const {
    return typedText;
}

Vec2 InputState::StickValue(Stick stick) const {
    return Further(sticks[IndexOf(stick)], virtualSticks[IndexOf(stick)]);
}

void InputState::SetVirtualStick(Stick stick, Vec2 value) {
    virtualSticks[IndexOf(stick)] = value;
}

bool InputState::IsKeyboardCaptured() const {
    return keyboardCaptured;
}

void InputState::SetKeyboardCaptured(bool captured) {
    keyboardCaptured = captured;
}

Vec2 InputAction::Value() const {
    if (!enabled) return {};
    Vec2 value = stick ? Input().StickValue(*stick) : Vec2();
    // Checked after the stick is read, so a stick still drives the action while a text field has
    // the keyboard.
    if (Input().IsKeyboardCaptured()) return value;
    for (const Keys& four : keys) {
        // Normalizing keeps a diagonal from being longer: right and up give about (0.71, 0.71),
        // not (1, 1).
        value = Further(value, Normalized(Vec2(KeyAxis(four.left, four.right), KeyAxis(four.down, four.up))));
    }
    return value;
}

}  // namespace engine
