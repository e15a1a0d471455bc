#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

namespace game {

/// The player's two actions and what drives them. The sticks are crossed: the right one moves and the left
/// one turns.
class Inputs {
public:
    /// Is told when an action's value changes.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(engine::Vec2 value) = 0;
        virtual void OnRotate(engine::Vec2 value) = 0;
    };

    static constexpr engine::Stick MoveStick = engine::Stick::Right;
    static constexpr engine::Stick RotateStick = engine::Stick::Left;

    engine::InputAction Move{.keys = {{.up = engine::Key::W,
                                       .down = engine::Key::S,
                                       .left = engine::Key::A,
                                       .right = engine::Key::D}},
                             .stick = MoveStick};
    engine::InputAction Rotate{.stick = RotateStick};

    void Enable() { Move.enabled = Rotate.enabled = true; }
    void Disable() { Move.enabled = Rotate.enabled = false; }

    /// A receiver must be removed before it is destroyed. Null and repeats are ignored.
    void AddCallbacks(IPlayerActions* receiver);
    void RemoveCallbacks(IPlayerActions* receiver);
    void SetCallbacks(IPlayerActions* receiver);
    /// Tells the receivers what has changed since the last call.
    void NotifyChanges();

private:
    std::vector<IPlayerActions*> receivers;
    engine::Vec2 lastMove;
    engine::Vec2 lastRotate;
};

}  // namespace game
