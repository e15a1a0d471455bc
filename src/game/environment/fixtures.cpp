/*
 * Interacting with the computer hands over to the game manager.
 */
#include "game/environment/fixtures.h"

#include "game/manager/game_manager.h"

namespace game {

void Computer::OnInteractionAction(InteractionSystem&) {
    GameManager::Instance()->OpenComputer();
}

}  // namespace game
