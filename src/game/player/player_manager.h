#pragma once

#include "game/player/player_object.h"
#include "game/singleton/singleton.h"

namespace game {

/// The way to the player.
class PlayerManager final : public Singleton<PlayerManager> {
public:
    engine::Ref<game::PlayerObject> _playerObject;

    engine::Ref<game::PlayerObject> PlayerObject() const { return _playerObject; }
    /// Glides the player there, and takes the controls away or gives them back.
    void MovePlayerToFixedPosition(const engine::Node& destination, bool lockControls);
};

/// The player manager's player. Throws before there is a player manager.
PlayerObject& ThePlayer();

}  // namespace game
