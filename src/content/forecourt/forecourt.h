#pragma once

#include <array>
#include <vector>

#include "content/kit/model.h"

namespace engine {
class NavSurface;
}

namespace game {
class PlayerTool;
}

namespace content {

/// What the shop needs from the forecourt.
struct Forecourt {
    Ref<engine::NavSurface> navigation;  ///< Covers the lot and the shop; not built yet.
};

/// Pumps, cisterns and wash, and the managers of all who come by car, on foot or to work. `root` lies at the
/// world's origin.
Forecourt BuildForecourt(Node& root);

/// Makes the counter's two bulbs call the player to the pumps and to the wash.
void WireHelpLamps(const std::array<Ref<engine::MeshRenderer>, 2>& bulbs);

/// A pistol for each fuel and the washing gun, hidden, as children of the player's camera.
std::vector<Ref<game::PlayerTool>> BuildForecourtTools(Node& camera);

}  // namespace content
