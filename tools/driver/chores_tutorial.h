#pragma once

#include "driver/player.h"

namespace driver {

/// The steps that teach the game. The goals after them take days of ordinary play.
constexpr int TutorialLessons = 18;

/// Does what the current lesson asks, until the tutorial has moved on. It copes with a game that was just
/// resumed, where no screen is open and nothing is carried.
void DoTutorialLesson(Player& player);

}  // namespace driver
