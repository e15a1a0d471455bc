#pragma once

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/event.h"
#include "engine/math/vector.h"

namespace engine {

enum class Key { W, A, S, D, Up, Down, Left, Right, Escape, Enter, Backspace, Delete, Home, End };
enum class Stick { Left, Right };
enum class PointerPhase { Down, Move, Up };

/// The keys held with another: Shift widens a selection, Control goes by words.
struct Modifiers {
    bool shift = false;
    bool control = false;

    bool operator==(const Modifiers&) const = default;
};
/// Positions are in pixels from the bottom left. The mouse's left button is pointer 0, fingers follow.
struct PointerInput {
    int id = 0;
    PointerPhase phase;
    Vec2 position;
    Modifiers held;  ///< The keys held as the mouse's button went down or up.
};
struct WheelInput {
    float notches;  ///< Positive away from the user.
};
struct KeyInput {
    Key key;
    bool down;
    Modifiers held;
};
struct TextInput {
    std::string text;
};
/// What the desktop's shortcuts ask of a text field, on whichever key the keyboard's layout puts them.
enum class EditCommand { SelectAll, Copy, Cut, Paste };
struct EditInput {
    EditCommand command;
};
struct StickInput {
    Stick stick;
    Vec2 value;
};
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, EditInput, StickInput>;

/// A pressed mouse button or a finger, as of this frame. It never goes down and up in one frame.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Summed over the frame.
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
    bool cancelled = false;  ///< Let go by `ReleaseAll`, not by the player.
    Modifiers pressedWith;   ///< The keys held as it went down: Shift+click widens a selection.
};

/// What the player's devices did, frame by frame. The window pushes events; so can a test.
class InputState {
public:
    void Push(InputEvent event);
    /// Takes the pushed events in; the first phase of a frame.
    void BeginFrame();
    /// The same for a frame whose input only `reader` may see. Of the pointer events, only releases are
    /// raised.
    void BeginPrivateFrame(const std::function<void()>& reader);
    /// Lets go of every pointer, key and stick, as when focus is lost.
    void ReleaseAll();

    /// Those held or just released, oldest first.
    std::span<const Pointer> Pointers() const;
    /// The oldest pointer, or the idle mouse with its position.
    const Pointer& Primary() const;
    base::Event<const Pointer&> PointerDown, PointerMoved, PointerUp;

    float Wheel() const;
    bool IsKeyHeld(Key key) const;
    bool WasKeyPressed(Key key) const;
    const std::string& TypedText() const;
    /// This frame's key presses, typed texts and edit commands, in order.
    std::span<const InputEvent> Keystrokes() const { return keystrokes; }
    /// Where the mouse is, pressed or not.
    Vec2 MousePosition() const { return mouse.position; }

    /// The gamepad's stick or the on-screen one, whichever is pushed further.
    Vec2 StickValue(Stick stick) const;
    void SetVirtualStick(Stick stick, Vec2 value);

    /// A text field holds the keyboard while it has the focus; keys then drive no `InputAction`.
    bool IsKeyboardCaptured() const;
    void SetKeyboardCaptured(bool captured);

private:
    using KeySet = std::bitset<32>;

    void TakeEvents();
    void ForgetLastFrame();
    Pointer* FindPointer(int id);
    bool MustWaitAFrame(const InputEvent& event);
    void Apply(const PointerInput& input);
    void Apply(const WheelInput& input);
    void Apply(const KeyInput& input);
    void Apply(const TextInput& input);
    void Apply(const EditInput& input);
    void Apply(const StickInput& input);
    void RaisePointerEvents() const;

    std::vector<InputEvent> queue;
    std::vector<Pointer> pointers;
    std::vector<Pointer> hiddenPointers;  ///< Set aside for the rest of a private frame.
    Pointer mouse;
    float wheel = 0;
    KeySet heldKeys;
    KeySet pressedKeys;
    std::string typedText;
    std::vector<InputEvent> keystrokes;
    Vec2 sticks[2];
    Vec2 virtualSticks[2];
    bool keyboardCaptured = false;
};

InputState& Input();

}  // namespace engine
