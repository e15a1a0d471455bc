#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Node;

/// Behaviour attached to a node. Override the hooks that are needed; the defaults are private because a
/// component leaves the list of a per-frame hook that it does not override. An error that leaves a hook is
/// logged, and the frame goes on.
class Component : public Object {
public:
    /// Not available inside the constructor.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no start, frame or physics-step hook; its routines go on.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait, then a step a frame after the frame hooks. It ends with the
    /// component or when its node becomes inactive; on an inactive node it is dropped with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    void DestroyNow() final;
    bool IsPendingDestroy() const final;

    /// Called by physics on the components of a collider's node and of its body's node.
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}

protected:
    /// For a late-frame hook that has nothing to do until something happens: from now on it runs only in
    /// the late phase of a frame in which `WakeLateFrame` was called, so that a component that waits costs a
    /// frame nothing.
    void SleepLateFrame() { wantsLateFrame = false; }
    /// Runs the sleeping late-frame hook once, in this frame's late phase, or in the next one's when called
    /// from a late-frame hook that was woken. Does nothing for a hook that is not asleep.
    void WakeLateFrame();

private:
    friend class Node;
    friend class Scene;
    friend struct RoutineRun;

    /// Once, when the node is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook, after every creation hook of the frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { wantsPhysicsStep = false; }
    virtual void OnFrame() { wantsFrame = false; }
    /// After all frame hooks, routines, tweens and animation.
    virtual void OnLateFrame() { wantsLateFrame = false; }
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to everything destroyed along with the component still work.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// The node's world pose or scale has changed since it was last read. Only take note here.
    virtual void OnMoved() {}

    /// Runs the hooks that bring the component in line with its own and its node's state.
    void Refresh();
    void RunDestroyHooks();

    Node* node = nullptr;
    unsigned routineGeneration = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool wantsPhysicsStep = true;
    bool wantsFrame = true;
    bool wantsLateFrame = true;
    bool wokenForLateFrame = false;
};

}  // namespace engine
