#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/world.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

// The capsule hovers one step above the feet. Walls push it aside and never up, while rays find the ground,
// so a kerb passes underneath and lifts the feet.
namespace engine {
namespace {

/// Metres a second at which the feet follow a step up or down, so that the view does not jump.
constexpr float StepSpeed = 2.5f;
constexpr float FastestFall = 30;
constexpr float Tolerance = 1e-4f;
/// Enough to settle in a corner.
constexpr int PushRounds = 4;

/// The level move that takes an upright capsule, whose axis runs from `bottom` to `top`, out of the solid.
Vec3 PushOut(const Solid& solid, Vec3 bottom, float top, float radius) {
    // Projecting back and forth between two convex shapes closes in on their nearest points.
    constexpr int Projections = 4;
    Vec3 onAxis = bottom;
    Vec3 onSolid = solid.ClosestPoint(onAxis);
    for (int i = 0; i < Projections; ++i) {
        onAxis.y = glm::clamp(onSolid.y, bottom.y, top);
        onSolid = solid.ClosestPoint(onAxis);
    }
    const Vec3 gap = onAxis - onSolid;
    if (glm::length(gap) >= radius) return {};
    if (glm::length(gap) < Tolerance) {
        const Vec3 way = solid.WayOut(onAxis);
        return way + Normalized(way) * radius;
    }
    const Vec3 level{gap.x, 0, gap.z};
    if (glm::length(level) < Tolerance) return {};
    return Normalized(level) * std::sqrt(radius * radius - gap.y * gap.y) - level;
}

}  // namespace

void CharacterController::Walk(Vec3 velocity) {
    const float seconds = Time().delta;
    if (seconds <= 0 || !IsActiveAndEnabled()) return;
    Node& body = GetNode();
    // The capsule stays upright even when the node is tipped.
    const Vec3 aside = body.Rotation() * Vec3(center.x, 0, center.z);
    const Vec3 start = body.Position() + Vec3(aside.x, center.y - height / 2, aside.z);
    const Vec3 move = Vec3(velocity.x, 0, velocity.z) * seconds;
    GatherSolids(start, glm::length(move) + (fallSpeed + physics::Gravity * seconds) * seconds);

    // Strides well under the radius cannot pass through a wall, however thin.
    const int strides = 1 + static_cast<int>(glm::length(move) / (radius / 3));
    const float share = 1.f / static_cast<float>(strides);
    Vec3 feet = start;
    for (int i = 0; i < strides; ++i) {
        feet = PushedOutOfWalls(feet + move * share);
        feet.y = ClimbOrFall(feet, seconds * share);
    }

    const bool moved = glm::distance(feet, start) > Tolerance;
    achieved = moved ? (feet - start) / seconds : Vec3();
    if (moved) body.SetPosition(body.Position() + feet - start);
}

void CharacterController::GatherSolids(Vec3 feet, float reach) {
    const Vec3 margin(2 * radius + stepHeight + reach);
    solids.clear();
    for (const physics::Proxy* proxy :
         physics::World::Current().FindIn({feet - margin, feet + margin + axis::Up * height})) {
        if (!proxy->trigger && !proxy->collider->GetNode().IsUnder(GetNode())) solids.push_back(proxy->solid);
    }
}

Vec3 CharacterController::PushedOutOfWalls(Vec3 feet) const {
    const float bottom = stepHeight + radius;
    const float top = std::max(bottom, height - radius);
    for (int round = 0; round < PushRounds; ++round) {
        const Vec3 before = feet;
        for (const Solid& solid : solids)
            feet += PushOut(solid, feet + axis::Up * bottom, feet.y + top, radius);
        if (feet == before) break;
    }
    return feet;
}

std::optional<float> CharacterController::GroundBelow(Vec3 feet, float depth) const {
    const float spread = radius / 3;
    std::optional<float> highest;
    for (const Vec3& offset :
         {Vec3(), Vec3(spread, 0, 0), Vec3(-spread, 0, 0), Vec3(0, 0, spread), Vec3(0, 0, -spread)}) {
        const Ray ray{feet + offset + axis::Up * (stepHeight + Tolerance), -axis::Up};
        for (const Solid& solid : solids) {
            const auto crossing = solid.Cross(ray);
            if (!crossing || crossing->enter < 0 || crossing->enter > stepHeight + depth + Tolerance)
                continue;
            const float ground = ray.origin.y - crossing->enter;
            if (!highest || ground > *highest) highest = ground;
        }
    }
    return highest;
}

float CharacterController::ClimbOrFall(Vec3 feet, float seconds) {
    fallSpeed = std::min(fallSpeed + physics::Gravity * seconds, FastestFall);
    const float drop = fallSpeed * seconds;
    const auto ground = GroundBelow(feet, grounded ? std::max(stepHeight, drop) : drop);
    grounded = ground.has_value();
    if (!ground) return feet.y - drop;
    fallSpeed = 0;
    return MoveTowards(feet.y, *ground, std::max(StepSpeed * seconds, drop));
}

}  // namespace engine
