#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

/// Turns the window's events from mouse, touch screen, keyboard and gamepads into events for `Input()`.
class InputDevices {
public:
    /// In the units of mouse positions, which on a high-DPI display are larger than pixels.
    void SetWindowSize(Vec2 size) { windowSize = size; }
    /// Asks the system for text, and its on-screen keyboard, only while a text field has the focus.
    void FollowTextFocus();
    void Handle(const SDL_Event& event);

private:
    using Finger = std::pair<std::int64_t, std::int64_t>;  ///< The device and its number for the finger.

    void HandleMouse(PointerPhase phase, int x, int y) const;
    void HandleFinger(PointerPhase phase, const SDL_Event& event);
    void HandleAxis(const SDL_Event& event);
    void DropGamepad(int id);

    Vec2 windowSize{1};
    std::vector<std::optional<Finger>> fingers;  ///< By pointer id, less one.
    std::array<Vec2, 2> sticks;
};

}  // namespace engine
