#pragma once

namespace content {

/// Builds the game's one scene. The game loads its save and starts with the next frame.
void BuildStation();

}  // namespace content
