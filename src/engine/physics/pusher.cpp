#include "engine/physics/pusher.h"

#include <algorithm>

#include "engine/physics/bullet.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Metres a second. A node that moves faster has been put somewhere rather than walked there.
constexpr float FastestWalk = 5;
/// Metres a second. The solver finds what a body runs into only once the two overlap, up to a step's worth of
/// the body's speed, before it parts them: at this speed less than the 2 cm that shows.
constexpr float FastestPush = 0.75f;

}  // namespace

void Pusher::OnEnable() {
    lastPosition = GetNode().Position();
    SleepLateFrame();
}

void Pusher::OnMoved() {
    WakeLateFrame();
}

// Reading the position has the node tell of its next move again.
void Pusher::OnLateFrame() {
    SleepLateFrame();
    const float seconds = Time().delta;
    const Vec3 position = GetNode().Position();
    const Vec3 velocity = seconds > 0 ? Level(position - lastPosition) / seconds : Vec3();
    lastPosition = position;
    if (velocity != Vec3() && glm::length(velocity) <= FastestWalk) PushAside(velocity);
}

void Pusher::PushAside(Vec3 velocity) {
    const Vec3 feet = GetNode().Position();
    const Solid capsule{
        Solid::Kind::Capsule, {feet + Vec3(0, height / 2, 0), {}}, {radius, height / 2, radius}};
    physics::World& world = physics::World::Current();
    reached.clear();
    for (physics::Proxy* proxy : world.FindIn(capsule.WorldBounds())) {
        if (proxy->simulated && !proxy->trigger && physics::Overlap(capsule, proxy->solid))
            reached.push_back(proxy);
    }
    pushes.clear();
    for (const physics::Proxy* proxy : reached) {
        RigidBody* body = proxy->body.Get();
        if (std::ranges::find(pushes, body, &Push::body) != pushes.end() || IsLoaded(*proxy)) continue;
        const Vec3 away = Level(proxy->solid.pose.position - capsule.pose.position);
        pushes.push_back({body, Normalized(away == Vec3() ? velocity : away)});
    }
    // Only the part of the walk that comes at a body pushes it; one beside or behind is walked past.
    for (const Push& push : pushes) {
        const float approach = std::min(glm::dot(velocity, push.direction), FastestPush);
        const Vec3 now = push.body->Velocity();
        const float along = glm::dot(now, push.direction);
        if (along < approach) push.body->SetVelocity(now + push.direction * (approach - along));
    }
}

// The weight on it holds it: pushed out from under that, it would bring down the heap above.
bool Pusher::IsLoaded(const physics::Proxy& part) {
    Bounds above = part.bounds;
    above.max.y += physics::BearingInset + physics::BearingReach;
    for (const physics::Proxy* other : physics::World::Current().FindIn(above)) {
        if (other->simulated && !other->trigger && other->body != part.body &&
            physics::Bears(part.solid, other->solid))
            return true;
    }
    return false;
}

}  // namespace engine
