#include "game/orders/delivery_drop.h"

#include "engine/physics/collider.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/cardbox_heap.h"
#include "game/environment/object_spawner.h"

namespace game {
namespace {

/// Enough to find room in a sphere that the boxes falling out of it leave mostly empty.
constexpr int PointTries = 8;
/// A heap as high as this many boxes above the sphere is beyond what deliveries leave.
constexpr int MostLifts = 20;

bool TouchesNothing(const CardboxGeneral& box) {
    return FindTouching(box, 0).empty();
}

}  // namespace

void DropClearOfOthers(CardboxGeneral& box, const ObjectSpawner& area) {
    engine::Node& node = box.GetNode();
    for (int tries = 1; tries < PointTries && !TouchesNothing(box); ++tries)
        node.SetPosition(area.RandomPoint());
    if (TouchesNothing(box)) return;
    const engine::Vec3 start = node.Position();
    // Only a collider can touch anything, so the box has one.
    const float height = 2 * node.GetInChildren<engine::Collider>()->WorldSolid().halfSize.y;
    for (int lifts = 1; lifts <= MostLifts && !TouchesNothing(box); ++lifts)
        node.SetPosition(start + engine::Vec3(0, height * static_cast<float>(lifts), 0));
}

}  // namespace game
