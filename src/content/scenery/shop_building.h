#pragma once

#include <vector>

#include "content/models/anchors.h"

namespace content {

class SunFollower;

/// Every renderer starts with the skins of id 0.
struct ShopBuilding {
    /// Slot 0 is the outside and slot 1 the inside. The movable wall is among them.
    std::vector<Ref<engine::MeshRenderer>> walls;
    std::vector<Ref<engine::MeshRenderer>> floors;
    /// Slot 0 is the underside and slot 1 the trim.
    std::vector<Ref<engine::MeshRenderer>> ceilings;
    Ref<engine::MeshRenderer> billboard;
    Ref<engine::MeshRenderer> exteriorWall;
    Plate name;  ///< Over the door; dark.

    Ref<Node> movableWall;
    Ref<Node> baseWallPosition;
    Ref<Node> nextWallPosition;
    Ref<Node> doorPoint;
};

/// `node` must lie at the world's origin.
ShopBuilding BuildShopBuilding(Node& node, SunFollower& lighting);

/// The back wall alone, with its collider: also for the copy that sinks when a section is bought.
engine::MeshRenderer& BuildMovableWall(Node& node);

}  // namespace content
