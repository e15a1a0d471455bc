/*
 * Keeps the physics world informed of a collider: enabling adds a proxy, disabling removes it, and
 * moves or changed flags in between mark it stale. `WorldSolid` derives the shape from the node
 * anew at each call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace engine {

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) OnMoved();
}

void Collider::SetStopsBodies(bool value) {
    if (std::exchange(stopsBodies, value) != value) OnMoved();
}

Ref<RigidBody> Collider::Body() const {
    return GetNode().GetInParents<RigidBody>();
}

Solid Collider::WorldSolid() const {
    const Node& owner = GetNode();
    Vec3 halfSize = glm::abs(size * owner.WorldScale()) / 2.f;
    if (kind == Solid::Kind::Capsule) {
        // A capsule has one radius, so the wider side wins, and the height is at least a sphere's:
        // half sizes (0.6, 0.2, 0.3) become 0.6 each way.
        const float radius = std::max(halfSize.x, halfSize.z);
        halfSize = {radius, std::max(halfSize.y, radius), radius};
    }
    return {kind, {owner.ToWorld(center), owner.Rotation()}, halfSize};
}

void Collider::RefreshAllUnder(const Node& node) {
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>()) collider->OnMoved();
}

void Collider::OnEnable() {
    proxy = physics::World::Current().Add(*this);
}

void Collider::OnDisable() {
    if (proxy) physics::World::Current().Remove(*std::exchange(proxy, nullptr));
}

void Collider::OnMoved() {
    if (proxy) physics::World::Current().MarkStale(proxy);
}

}  // namespace engine
