#pragma once

#include <string>
#include <vector>

#include "base/enum.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(ActionType, PICK_UP, THROW, OPEN, CLOSE, PUT_ON, PLACE, USE, TRASH, SET_PRICE,
                        OPEN_SHOP, LEAVE, ROTATE_LEFT, ROTATE_RIGHT, MOVE, REPAIR, CLEAN, OPEN_STORAGE,
                        PICK_UP_FROM_SHELF, PACK, SELL)

/// Something the player can do, and what it is called.
struct ActionData {
    game::ActionType actionType = game::ActionType::PICK_UP;
    std::string actionName = "Pick up";  ///< A string key.

    game::ActionType ActionType() const { return actionType; }
    const std::string& ActionName() const { return actionName; }
};

using ActionList = std::vector<const ActionData*>;

}  // namespace game
