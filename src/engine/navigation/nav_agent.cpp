#include "engine/navigation/nav_agent.h"

#include "engine/navigation/tiled_mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A node found further than this from where the agent left it has been moved by someone else.
constexpr float TeleportDistance = 0.05f;
/// Metres a second at which the feet follow a kerb.
constexpr float StepSpeed = 2;

}  // namespace

NavPath NavAgent::CalculatePath(Vec3 destination) const {
    return navigation::FindPath(GetNode().Position(), destination);
}

bool NavAgent::SetPath(NavPath newPath) {
    if (newPath.status == PathStatus::Invalid || newPath.corners.empty()) return false;
    corners = std::move(newPath.corners);
    next = 0;
    goal = corners.back();
    lastPosition = GetNode().Position();
    return true;
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!SetPath(CalculatePath(destination))) return false;
    goal = destination;
    return true;
}

void NavAgent::ClearPath() {
    corners.clear();
    next = 0;
    velocity = {};
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = GetNode().Position();
    for (std::size_t i = next; i < corners.size(); from = corners[i++])
        distance += glm::length(Level(corners[i] - from));
    return distance;
}

void NavAgent::OnCreate() {
    navigation::TiledMesh::Current().Changed.Subscribe(this, &NavAgent::Reroute);
}

void NavAgent::Reroute() {
    // With no new route the old one is kept, so that whoever waits for the arrival is not left waiting.
    if (HasPath()) SetDestination(goal);
}

void NavAgent::OnFrame() {
    const float seconds = Time().delta;
    if (!HasPath() || seconds <= 0) return;
    Node& walker = GetNode();
    const Vec3 start = walker.Position();
    if (glm::distance(start, lastPosition) > TeleportDistance) Reroute();

    Vec3 position = Advance(start, speed * seconds);
    const float floor = navigation::TiledMesh::Current().OnFloor(position).y;
    position.y = HasPath() ? MoveTowards(start.y, floor, StepSpeed * seconds) : floor;

    const Vec3 heading = Normalized(Level(position - start));
    Quat rotation = walker.Rotation();
    if (heading != Vec3()) rotation = RotateTowards(rotation, LookRotation(heading), angularSpeed * seconds);
    walker.SetWorldPose({position, rotation});
    lastPosition = position;
    velocity = HasPath() ? (position - start) / seconds : Vec3();
}

Vec3 NavAgent::Advance(Vec3 position, float distance) {
    for (; HasPath(); ++next) {
        const Vec3 leg = Level(corners[next] - position);
        const float length = glm::length(leg);
        if (length > distance) return position + leg * (distance / length);
        position = corners[next];
        distance -= length;
    }
    return position;
}

}  // namespace engine
