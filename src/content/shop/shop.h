#pragma once

#include "content/forecourt/forecourt.h"
#include "content/scenery/scenery.h"

namespace engine {
class Camera;
}

namespace game {
class Checkout;
class Computer;
class ObjectSpawner;
class OpenShop;
class PlayerObject;
}  // namespace game

namespace content {

/// What the rest of the scene needs of the shop.
struct ShopParts {
    Ref<game::PlayerObject> player;
    Ref<engine::Camera> camera;
    Ref<game::Checkout> checkout;
    Ref<game::Computer> computer;
    Ref<game::OpenShop> sign;
    Ref<game::ObjectSpawner> deliveryArea;
};

/// The save, the clock, the player and all that makes the building a shop. `root` must lie at the world's
/// origin.
ShopParts BuildShop(Node& root, const Scenery& scenery, const Forecourt& forecourt);

}  // namespace content
