/*
 * Runs a component's life through `Refresh`, which compares what should run with what does and
 * calls the hooks that close the gap. Destruction runs the hooks, ends the lifetime, then hands
 * the object to the scene's dead list.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {

void ThrowEmptyRef() {
    throw base::NullReferenceException("An empty or destroyed scene reference was used.");
}

void Object::Destroy(float delay) {
    destroyRequested = true;
    Scene::Current().doomed.push_back({this, Time().now + delay});
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (node->IsActiveInHierarchy() && !destroyed) return Scene::Current().Start(*this, std::move(routine));
    base::LogWarning("A routine could not be started because the node '{0}' is inactive.", node->Name());
    return {};
}

void Component::WakeLateFrame() {
    // The exchange comes last, so only a living, sleeping hook sets the flag, and a second call
    // while it is set queues nothing.
    if (!wantsLateFrame && !destroyed && !std::exchange(wokenForLateFrame, true))
        Scene::Current().lateWoken.emplace_back(this);
}

void Component::StopAllRoutines() {
    ++routineGeneration;
}

void Component::DestroyNow() {
    if (destroyed) return;
    RunDestroyHooks();
    EndLifetime();
    const auto slot = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
    // The object moves to the dead list before its slot is erased, since erasing would otherwise
    // delete it inside its own method.
    Scene::Current().dead.push_back(std::move(*slot));
    node->components.erase(slot);
}

bool Component::IsPendingDestroy() const {
    return destroyRequested || destroyed || node->IsPendingDestroy();
}

void Component::Refresh() {
    if (!created && !destroyed && node->IsActiveInHierarchy()) {
        // Set before the hook, so that a `SetEnabled` inside `OnCreate` does not create twice.
        created = true;
        base::Guarded([this] { OnCreate(); });
    }
    // Worked out only now, because `OnCreate` may have disabled or destroyed the component.
    const bool shouldRun = enabled && !destroyed && node->IsActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running && !started) Scene::Current().starting.emplace_back(this);
    base::Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(destroyed, true)) return;
    StopAllRoutines();
    // With `destroyed` already set, this runs `OnDisable` on a running component, ahead of
    // `OnDestroy`.
    Refresh();
    if (created) base::Guarded([this] { OnDestroy(); });
}

}  // namespace engine
