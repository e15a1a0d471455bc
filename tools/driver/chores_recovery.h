#pragma once

#include "driver/player.h"

namespace driver {

/// From whatever state the game is in: closes every screen, finishes a payment, and ends up on foot with
/// empty hands.
void GetBackToPlay(Player& player);

}  // namespace driver
