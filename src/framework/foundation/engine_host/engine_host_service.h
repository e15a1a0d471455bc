#pragma once

#include <map>

#include "engine/scene/component.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel::Engine {

/// Gives services, which are no scene objects, the engine's frames, notifications and routines. Main thread
/// only. Stopping the service ends all subscriptions, routines and delayed calls.
class IEngineHostService : public virtual ICoreService {
public:
    /// Names a delayed call. The default names none.
    enum class Invocation : unsigned {};

    base::Event<> Frame;  ///< Before the callbacks that other threads queued for the main thread.
    base::Event<> LateFrame;
    base::Event<bool> ApplicationPause;
    base::Event<bool> ApplicationFocus;
    base::Event<> ApplicationQuit;
    base::Event<> Disable;

    /// Calls back once after real or game seconds, never before the next frame.
    virtual Invocation InvokeAfterRealtime(Callback callback, float seconds) = 0;
    virtual Invocation InvokeAfter(Callback callback, float seconds) = 0;
    /// Warns when the call is not pending.
    virtual void CancelInvokeAfter(Invocation invocation) = 0;

    /// `completed` follows only a routine that ran to its end. Unless the service runs, the routine is
    /// dropped.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine, Callback completed = {}) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& routine) = 0;
};

using IEngineHostModule = IEngineHostService;

/// The default host: one node named "EngineHost" carries every service's per-frame work.
class EngineHostService final : public CoreService, public IEngineHostService {
public:
    static ServiceInfo Info();

    EngineHostService();

    Invocation InvokeAfterRealtime(Callback callback, float seconds) override;
    Invocation InvokeAfter(Callback callback, float seconds) override;
    void CancelInvokeAfter(Invocation invocation) override;
    engine::RoutineHandle StartRoutine(engine::Routine routine, Callback completed = {}) override;
    void StopRoutine(const engine::RoutineHandle& routine) override { routine.Stop(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    Invocation Schedule(Callback callback, engine::Wait wait);
    engine::Routine CallAfter(engine::Wait wait, Invocation invocation, Callback callback);

    engine::Ref<engine::Component> behaviour;
    std::map<Invocation, engine::RoutineHandle> pendingInvocations;
    unsigned lastInvocation = 0;
};

}  // namespace Quorvel::Engine
