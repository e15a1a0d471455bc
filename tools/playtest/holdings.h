#pragma once

#include <map>
#include <string>

namespace playtest {

class Playthrough;

/// All that the player owns and has achieved, each amount under a name that a complaint can show.
using Holdings = std::map<std::string, double>;

/// Counts what is in the scene, where the scene has it, and asks the save only for the rest.
Holdings TakeStock();
/// Fails the journey with the first difference.
void RequireSame(const Holdings& expected, const Holdings& found);
/// Restarts the game, and fails the journey if anything is lost or gained by that.
void RestartAndCompare(Playthrough& run);

}  // namespace playtest
