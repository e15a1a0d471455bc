/*
 * Keeps the receivers free of nulls and repeats, and tells them when the move or rotate value
 * differs from the one at the last check.
 */
#include "game/input/inputs.h"

#include <algorithm>
#include <utility>

namespace game {

void Inputs::AddCallbacks(IPlayerActions* receiver) {
    if (receiver && std::count(receivers.begin(), receivers.end(), receiver) == 0)
        receivers.push_back(receiver);
}

void Inputs::RemoveCallbacks(IPlayerActions* receiver) {
    std::erase(receivers, receiver);
}

void Inputs::SetCallbacks(IPlayerActions* receiver) {
    receivers.clear();
    AddCallbacks(receiver);
}

void Inputs::NotifyChanges() {
    const engine::Vec2 move = Move.Value();
    const engine::Vec2 rotate = Rotate.Value();
    const bool moved = std::exchange(lastMove, move) != move;
    const bool rotated = std::exchange(lastRotate, rotate) != rotate;
    // Goes through a copy, so that a receiver can add or remove callbacks while it is being told.
    // Such a change counts from the next call.
    for (IPlayerActions* receiver : std::vector(receivers)) {
        if (moved) receiver->OnMove(move);
        if (rotated) receiver->OnRotate(rotate);
    }
}

}  // namespace game
