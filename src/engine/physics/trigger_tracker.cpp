/*
 * Tracks which triggers overlap what, and reports the pairs that have begun. `OnChanged` only
 * queues a proxy; `Update` drops the pairs of queued proxies, senses these again and compares the
 * result with the pairs before. Pairs that ended are not reported.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/bullet.h"
#include "engine/physics/collider_index.h"

namespace engine::physics {
namespace {

bool CanSense(const Proxy& a, const Proxy& b) {
    // Two proxies without a body do not count as sharing one.
    const bool sameBody = a.body && a.body == b.body;
    return &a != &b && (a.trigger || b.trigger) && (a.mobile || b.mobile) && !sameBody;
}

}  // namespace

void TriggerTracker::OnChanged(Proxy& proxy) {
    if (!std::exchange(proxy.unsensed, true)) changed.push_back(proxy.shared_from_this());
}

std::span<const Contact> TriggerTracker::Update() {
    if (changed.empty()) return {};
    // Copied before the erasure, or a pair that merely moved would seem to have begun again.
    previous = overlaps;
    std::erase_if(overlaps,
                  [](const Contact& pair) { return pair.first->unsensed || pair.second->unsensed; });
    for (const ProxyPtr& proxy : changed) Sense(*proxy);
    changed.clear();

    // `set_difference` needs both lists sorted; `previous` still has the order of the last update.
    std::sort(overlaps.begin(), overlaps.end());
    begun.clear();
    std::set_difference(overlaps.begin(), overlaps.end(), previous.begin(), previous.end(),
                        std::back_inserter(begun));
    return begun;
}

void TriggerTracker::Sense(Proxy& proxy) {
    // Cleared even for an absent proxy, so that it can be queued again.
    proxy.unsensed = false;
    if (!proxy.IsPresent()) return;
    index.FindIn(proxy.bounds, nearby);
    for (Proxy* other : nearby) {
        // A pair of which both have changed is found from the second.
        if (!other->unsensed && CanSense(proxy, *other) && Overlap(proxy.solid, other->solid))
            overlaps.emplace_back(proxy, *other);
    }
}

}  // namespace engine::physics
