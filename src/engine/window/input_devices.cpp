/*
 * Translates SDL events into the engine's own input records and pushes them to `Input()`. `Handle`
 * sorts events by type; mouse and finger positions become screen pixels, keys go through the
 * tables, and stick axes are joined into vectors. Two things are remembered between events: which
 * finger holds which pointer number, and the last raw value of each stick axis. `FollowTextFocus`
 * switches SDL's text input on and off to match the keyboard capture, which also decides how keys
 * are treated.
 */
#include "engine/window/input_devices.h"

#include <algorithm>

#include <SDL.h>

#include "engine/platform/application.h"

namespace engine {
namespace {

/// The share of a stick's travel that counts as rest.
constexpr float DeadZone = 0.15f;

/// By their place on the keyboard, so that walking works on every layout.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

/// The shortcuts of a text field, by the letter that the keyboard's layout gives the key.
constexpr std::pair<SDL_Keycode, EditCommand> EditShortcuts[] = {
    {SDLK_a, EditCommand::SelectAll},
    {SDLK_c, EditCommand::Copy},
    {SDLK_x, EditCommand::Cut},
    {SDLK_v, EditCommand::Paste},
};

/// `share` runs from 0 to 1, from the top left.
Vec2 ToPixels(Vec2 share) {
    // Turns the vertical axis over: on a screen of 800 by 600, a share of (0.25, 0.25) becomes
    // (200, 450).
    return Vec2(share.x, 1 - share.y) * Screen().Size();
}

Modifiers HeldWith(Uint16 keys) {
    return {.shift = (keys & KMOD_SHIFT) != 0, .control = (keys & KMOD_CTRL) != 0};
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const bool typing = Input().IsKeyboardCaptured();
    // Repeats count only while typing, so a held Backspace goes on deleting but a held W is
    // pressed once.
    if (event.repeat && !typing) return;
    const Modifiers held = HeldWith(event.keysym.mod);
    if (typing && down && held.control) {
        for (const auto& [symbol, command] : EditShortcuts) {
            // Returns before the key table, so Ctrl+A selects all without also pressing `Key::A`.
            // The release is still pushed as a key.
            if (symbol == event.keysym.sym) return Input().Push(EditInput{command});
        }
    }
    for (const auto& [code, key] : Keys) {
        if (code == event.keysym.scancode) Input().Push(KeyInput{key, down, held});
    }
}

}  // namespace

void InputDevices::FollowTextFocus() {
    const bool wanted = Input().IsKeyboardCaptured();
    // SDL is called only on a change, so this can run again and again without restarting text
    // input.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            HandleMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                        event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: HandleMouse(PointerPhase::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: Input().Push(WheelInput{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: HandleFinger(PointerPhase::Down, event); break;
        case SDL_FINGERMOTION: HandleFinger(PointerPhase::Move, event); break;
        case SDL_FINGERUP: HandleFinger(PointerPhase::Up, event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input().Push(TextInput{event.text.text}); break;
        // SDL reports the axes of opened controllers only. Here `which` is a device index, but on
        // removal it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: DropGamepad(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: HandleAxis(event); break;
    }
}

void InputDevices::HandleMouse(PointerPhase phase, int x, int y) const {
    // Half a unit is added to aim at the middle of the spot under the mouse. Pointer 0 is the
    // mouse; fingers count from 1.
    Input().Push(
        PointerInput{0, phase, ToPixels((Vec2(x, y) + 0.5f) / windowSize), HeldWith(SDL_GetModState())});
}

void InputDevices::HandleFinger(PointerPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad reports fingers too, but it moves the mouse.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(touch.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const Finger finger{touch.touchId, touch.fingerId};
    auto slot = std::find(fingers.begin(), fingers.end(), finger);
    if (slot == fingers.end()) {
        // A move or release of a finger without a slot is ignored, as its press was not seen.
        if (phase != PointerPhase::Down) return;
        // The first free slot is used again: if finger 1 of two lifts, the next press becomes 1
        // while the other stays 2.
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        // Growing the list invalidates the iterator, so the new one is taken.
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = finger;
    }
    Input().Push(
        PointerInput{static_cast<int>(slot - fingers.begin()) + 1, phase, ToPixels({touch.x, touch.y})});
    // Freed only after the push, and emptied rather than erased, since erasing would renumber the
    // fingers behind it.
    if (phase == PointerPhase::Up) slot->reset();
}

void InputDevices::HandleAxis(const SDL_Event& event) {
    const int axis = event.caxis.axis;
    // The triggers come after the four stick axes.
    if (axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    // Axes 0 and 1 belong to the left stick, 2 and 3 to the right. An event carries one axis, so
    // the other keeps its last value here.
    Vec2& raw = sticks[axis / 2];
    raw[axis % 2] = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
    // SDL counts down as positive, hence the minus. The dead zone applies to the length, which
    // keeps the direction: a length of 0.575 becomes 0.425 / 0.85 = 0.5.
    const Vec2 value = Normalized(Vec2(raw.x, -raw.y)) * InverseLerp(DeadZone, 1, glm::length(raw));
    Input().Push(StickInput{axis < SDL_CONTROLLER_AXIS_RIGHTX ? Stick::Left : Stick::Right, value});
}

void InputDevices::DropGamepad(int id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    // All gamepads share these two sticks. Both are set to rest, so that one held as its gamepad
    // goes does not stay pushed.
    sticks = {};
    for (Stick stick : {Stick::Left, Stick::Right}) Input().Push(StickInput{stick, {}});
}

}  // namespace engine
