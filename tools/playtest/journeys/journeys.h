// Each journey returns when all went well, and throws at the first thing that did not.
#pragma once

namespace playtest {

class Playthrough;

/// From an empty data folder through the lessons and the first sales to the second morning.
void PlayFirstDay(Playthrough& run);
/// Every objective, with money earned by playing. It also holds the catalogue to its balance.
void PlayTutorial(Playthrough& run);
/// All that the first days do not show, at a full station.
void PlayLateGame(Playthrough& run);
/// Many days in one run of the game.
void PlaySoak(Playthrough& run);
void PlayMonkey(Playthrough& run);
/// Kills a playing child process over and over.
void PlayCrash(Playthrough& run);
/// Photographs every place and screen.
void PlayTour(Playthrough& run);

/// A new game up to the end of the last lesson.
void PlayOpening(Playthrough& run);

}  // namespace playtest
