#include "driver/boxes.h"

#include <algorithm>

#include "base/format.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox_general.h"

namespace driver {
namespace {

/// Metres by which boxes that lie on or beside each other reach into each other at most.
constexpr float Sunk = 0.02f;
/// Of each side, so that a box lowered by `Sunk` does not count what lies flush beside it as under it.
constexpr float Inset = 0.002f;

/// Its own collider, the largest of those under it, which include its items'.
engine::Solid SolidOf(const game::CardboxGeneral& box) {
    const auto volume = [](const engine::Solid& solid) {
        return solid.halfSize.x * solid.halfSize.y * solid.halfSize.z;
    };
    engine::Solid largest;
    for (const auto& collider : box.GetNode().GetAllInChildren<engine::BoxCollider>()) {
        const engine::Solid solid = collider->WorldSolid();
        if (!collider->IsTrigger() && volume(solid) > volume(largest)) largest = solid;
    }
    return largest;
}

/// What stops the box, other than itself.
std::vector<engine::Ref<engine::Collider>> Within(const game::CardboxGeneral& box, const engine::Pose& pose,
                                                  engine::Vec3 halfSize) {
    auto found =
        engine::physics::OverlapBox(pose, halfSize, engine::AllLayers, engine::physics::Triggers::Ignore);
    std::erase_if(found, [&](const auto& other) {
        return !other->StopsBodies() ||
               other->GetNode().template GetInParents<game::CardboxGeneral>().Get() == &box;
    });
    return found;
}

}  // namespace

bool IsSunk(const game::CardboxGeneral& box) {
    const engine::Solid solid = SolidOf(box);
    return !Within(box, solid.pose, solid.halfSize - Sunk).empty();
}

bool Hangs(const game::CardboxGeneral& box) {
    const engine::Solid solid = SolidOf(box);
    const engine::Pose lowered{solid.pose.position - engine::Vec3(0, Sunk, 0), solid.pose.rotation};
    return box.GetNode().Get<engine::RigidBody>()->Velocity() == engine::Vec3() &&
           Within(box, lowered, solid.halfSize - Inset).empty();
}

std::string BoxFaults::Text() const {
    return base::Format("{0} boxes in others, {1} in the ground or a static and {2} hanging", inBoxes,
                        inStatics, hanging);
}

BoxFaults FindBoxFaults() {
    BoxFaults faults;
    for (const auto& box : engine::Scene::Current().FindAll<game::CardboxGeneral>()) {
        const auto body = box->GetNode().Get<engine::RigidBody>();
        if (!body || body->IsKinematic() || body->Velocity() != engine::Vec3()) continue;
        const engine::Solid solid = SolidOf(*box);
        bool inBox = false, inStatic = false;
        for (const auto& other : Within(*box, solid.pose, solid.halfSize - Sunk)) {
            (other->GetNode().GetInParents<game::CardboxGeneral>() ? inBox : inStatic) = true;
        }
        faults.inBoxes += inBox;
        faults.inStatics += inStatic;
        faults.hanging += Hangs(*box);
    }
    return faults;
}

}  // namespace driver
