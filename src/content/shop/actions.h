#pragma once

#include "game/interaction/action_data.h"

namespace content {

/// One for each action type, named by the key "ACTION_" and the type.
const game::ActionList& AllActions();
const game::ActionData* Action(game::ActionType type);

}  // namespace content
