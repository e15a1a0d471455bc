// Saves to start a game from. They need a runtime, for the assets.
#pragma once

#include "game/save/save_database.h"

namespace driver {

/// The shipped save as a player has it who is through with the tutorial and has rated the game.
game::SaveDatabase ReturningPlayerSave();

/// A station at its largest, open on the morning of its first day: every section, licence and pump, market
/// prices, full tanks, 30 boxes on the delivery pad and the three workers hired for the day. Its cupboards
/// hold exactly `items`; more than about 6,400 do not fit, and throw.
game::SaveDatabase FullStationSave(int items = 3000);

/// Adds `boxes` boxes of one product to the lot of `save`, each as the game saves a box at rest, where a
/// player keeps them out of the cars' way: in five rows of 31 from the south fence, between the exit lane and
/// the approach to the westmost pump, each layer of 155 resting on the one before.
void LayOutRowsOfBoxes(game::SaveDatabase& save, int boxes);

/// The goods in the shop's cupboards as the running game has them: what `FullStationSave` filled them with.
int ItemsInCupboards();

/// Makes `save` the one that a new game starts from. Call it before `app::Boot`.
void UseAsFirstSave(const game::SaveDatabase& save);

}  // namespace driver
