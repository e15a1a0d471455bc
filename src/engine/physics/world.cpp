/*
 * Changed colliders are queued as stale proxies and read together before a query or a step, so
 * that the index, the dynamics and the triggers work from the same state. A step runs the
 * dynamics, reads whatever is stale by then, updates the trigger overlaps and only then calls the
 * components' hooks. Hooks may query the world or remove colliders, but must not step it.
 */
#include "engine/physics/world.h"

#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

using Hook = void (Component::*)(Collider&);

void CallHooks(const Node& node, Hook hook, Collider& other) {
    // By index, because a hook may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        // Checked anew for each component, since an earlier hook may have destroyed this one or
        // the other collider.
        if (component.Life().IsAlive() && other.Life().IsAlive())
            base::Guarded([&] { (component.*hook)(other); });
    }
}

void Tell(const Proxy& proxy, Collider& own, Hook hook, Collider& other) {
    if (!own.Life().IsAlive()) return;
    const Node& node = own.GetNode();
    CallHooks(node, hook, other);
    // The body may sit on another node, whose components then hear of the contact too. Where it
    // shares the collider's node they are told once.
    if (proxy.body && &proxy.body->GetNode() != &node) CallHooks(proxy.body->GetNode(), hook, other);
}

void Report(std::span<const Contact> contacts, Hook hook) {
    for (const Contact& contact : contacts) {
        Collider* first = contact.first->collider;
        Collider* second = contact.second->collider;
        // `Remove` clears the collider, so a pair that an earlier hook broke up is passed over.
        if (!first || !second) continue;
        Tell(*contact.first, *first, hook, *second);
        Tell(*contact.second, *second, hook, *first);
    }
}

/// False also for bounds that are not numbers.
bool IsWithinReach(const Bounds& bounds) {
    const Bounds reach{Vec3(-WorldReach), Vec3(WorldReach)};
    return reach.Contains(bounds.min) && reach.Contains(bounds.max);
}

}  // namespace

World& World::Current() {
    return base::Static<World>();
}

ProxyPtr World::Add(Collider& collider) {
    auto proxy = std::make_shared<Proxy>();
    proxy->collider = &collider;
    proxy->serial = ++lastSerial;
    MarkStale(proxy);
    return proxy;
}

void World::Remove(Proxy& proxy) {
    const Proxy before = proxy;
    // Cleared first, so that `ReadStale` skips a proxy that is still queued. `before` keeps the
    // old state for the dynamics to compare.
    proxy.collider = nullptr;
    index.Remove(proxy);
    dynamics.OnChanged(proxy, before);
    triggers.OnChanged(proxy);
}

void World::MarkStale(const ProxyPtr& proxy) {
    // The flag keeps a proxy from being queued twice, however often its collider changes between
    // two reads.
    if (!std::exchange(proxy->stale, true)) stale.push_back(proxy);
}

void World::SetSimulated(RigidBody& body, bool simulated) {
    if (simulated) {
        dynamics.AddBody(body);
    } else {
        dynamics.RemoveBody(body);
    }
}

void World::ReadStale() {
    for (const ProxyPtr& proxy : stale) {
        proxy->stale = false;
        if (proxy->collider) Read(*proxy);
    }
    stale.clear();
}

void World::Read(Proxy& proxy) {
    const Proxy before = proxy;
    const Collider& collider = *proxy.collider;
    proxy.solid = collider.WorldSolid();
    proxy.bounds = proxy.solid.WorldBounds();
    proxy.trigger = collider.IsTrigger();
    proxy.stopsBodies = collider.StopsBodies();
    proxy.body = collider.Body();
    proxy.simulated = proxy.body && proxy.body->IsActiveAndEnabled() && !proxy.body->IsKinematic();
    proxy.mobile = proxy.body || collider.GetNode().GetInParents<CharacterController>();
    const bool beyondReach = !proxy.solid.IsEmpty() && !IsWithinReach(proxy.bounds);
    // Warns when a collider crosses the limit, not at each read while it stays outside.
    if (beyondReach && !proxy.beyondReach)
        base::LogWarning("The collider of {0} lies beyond the reach of physics and is left out",
                         collider.GetNode().Name());
    proxy.beyondReach = beyondReach;
    if (proxy.solid.IsEmpty() || beyondReach) {
        index.Remove(proxy);
    } else {
        index.Place(proxy);
    }
    dynamics.OnChanged(proxy, before);
    triggers.OnChanged(proxy);
}

std::span<Proxy* const> World::FindIn(const Bounds& bounds) {
    ReadStale();
    index.FindIn(bounds, found);
    return found;
}

std::span<Proxy* const> World::FindAlong(const Ray& ray, float length) {
    ReadStale();
    index.FindAlong(ray, length, found);
    return found;
}

void World::Step() {
    if (stepping)
        throw base::InvalidOperationException("Physics cannot be stepped from one of its own hooks.");
    ReadStale();
    const auto collisions = dynamics.Step(FrameTime::PhysicsStep);
    // Colliders that became stale during the dynamics step are read now, so that the overlaps are
    // tested where things ended up.
    ReadStale();
    const auto entries = triggers.Update();

    // The trigger spans last only until the next `Update`, which a nested step would call while
    // they are being walked.
    stepping = true;
    Report(entries, &Component::OnTriggerEnter);
    Report(triggers.Overlaps(), &Component::OnTriggerStay);
    Report(collisions, &Component::OnCollisionEnter);
    stepping = false;
}

}  // namespace engine::physics
