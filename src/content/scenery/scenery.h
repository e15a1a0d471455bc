#pragma once

#include "content/scenery/shop_building.h"
#include "engine/render/lighting.h"

namespace content {

struct Scenery {
    ShopBuilding shop;  ///< Its ceilings include the canopy, which wears the same trim.
    /// The lamps, the glow of signs and the light from above and below follow the sun by themselves.
    Ref<engine::DirectionalLight> sun;
    Ref<engine::PointLight> checkoutLight;
};

/// All that the game never touches, and the shop's building: ground, roads, canopy, islands, the delivery
/// pad, planting, horizon, lamps and the fence that keeps the player in. `root` must lie at the world's
/// origin.
Scenery BuildScenery(Node& root);

}  // namespace content
