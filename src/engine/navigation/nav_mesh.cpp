/*
 * Gathers the obstacles for the navigation mesh and forwards path queries to it. Rebuild turns
 * zones and standing colliders into boxes and hands them to the current TiledMesh, which the
 * queries and NavAgent also use.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/tiled_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/spline/spline.h"

namespace engine {
namespace {

/// Room under the area's lowest point, so that a floor that lies exactly there has some thickness.
constexpr float FloorAllowance = 0.5f;

// Whatever moves during play would leave a stale hole in the mesh, so dynamic bodies, agents,
// characters and spline followers are left out.
bool StaysPut(const Collider& collider) {
    const Node& node = collider.GetNode();
    const Ref<RigidBody> body = collider.Body();
    return !collider.IsPendingDestroy() && (!body || body->IsKinematic()) &&
           !node.GetInParents<NavIgnore>() && !node.GetInParents<NavAgent>() &&
           !node.GetInParents<CharacterController>() && !node.GetInParents<SplineFollower>();
}

}  // namespace

int NavSurface::Rebuild() {
    // The search reaches one agent's height above the area, to find what hangs over its highest
    // floor.
    const Bounds reach{area.min - axis::Up * FloorAllowance, area.max + axis::Up * agentHeight};
    std::vector<Solid> boxes;
    for (const Bounds& zone : keepOut)
        boxes.push_back({Solid::Kind::Box, {zone.Center()}, zone.Size() / 2.f});
    for (const Ref<Collider>& collider : physics::OverlapBounds(reach, layers, physics::Triggers::Ignore)) {
        Solid box = collider->WorldSolid();
        // Each collider counts as its whole box, whatever its shape.
        box.kind = Solid::Kind::Box;
        // The longest side decides: half sizes of 0.1, 0.2 and 0.05 give 0.4. Keep-out zones skip
        // this test.
        const float size = 2 * std::max({box.halfSize.x, box.halfSize.y, box.halfSize.z});
        if (size >= smallestObstacle && StaysPut(*collider)) boxes.push_back(box);
    }
    return navigation::TiledMesh::Current().Update(
        {reach.min, area.max, cellSize, agentRadius, agentHeight, agentClimb}, boxes);
}

void NavSurface::OnDestroy() {
    navigation::TiledMesh::Current().Clear();
}

NavPath navigation::FindPath(Vec3 from, Vec3 to) {
    return TiledMesh::Current().FindPath(from, to);
}

std::optional<Vec3> navigation::NearestPoint(Vec3 position, float maxDistance) {
    return TiledMesh::Current().NearestPoint(position, maxDistance);
}

}  // namespace engine
