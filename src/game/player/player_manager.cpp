/*
 * Switches the player's control lock and the on-screen controls together, then starts the glide.
 * The lock does not end with the glide: it holds until something unlocks it.
 */
#include "game/player/player_manager.h"

#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"

namespace game {

PlayerObject& ThePlayer() {
    return *PlayerManager::Instance()->PlayerObject();
}

void PlayerManager::MovePlayerToFixedPosition(const engine::Node& destination, bool lockControls) {
    if (lockControls) {
        _playerObject->LockControls();
        MainUi().HideControls();
    } else {
        _playerObject->UnlockControls();
        MainUi().ShowControls();
    }
    _playerObject->MoveTo(destination);
}

}  // namespace game
