/*
 * Links services to the engine through a component on a node of its own. The component turns
 * engine hooks into the service's events and carries its routines, and delayed calls are routines
 * tracked by number until they run or are cancelled. Without the component, between stop and
 * start, routines and delayed calls are refused with an empty result.
 */
#include "framework/foundation/engine_host/engine_host_service.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/logger_configurator/logger_configurator.h"
#include "framework/foundation/utility/thread_utility.h"

namespace Quorvel::Engine {
namespace {

/// Passes the engine's hooks on as the service's events.
class HostBehaviour final : public engine::Component {
public:
    explicit HostBehaviour(IEngineHostService& service) : service(service), serviceLife(service.Life()) {}

private:
    void OnFrame() override {
        // Guarded, so that an error from a subscriber does not keep the queued callbacks below
        // from running.
        base::Guarded([this] { service.Frame.Raise(); });
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
    }

    void OnLateFrame() override { service.LateFrame.Raise(); }
    void OnPause(bool paused) override { service.ApplicationPause.Raise(paused); }
    void OnFocus(bool focused) override { service.ApplicationFocus.Raise(focused); }
    void OnQuit() override { service.ApplicationQuit.Raise(); }

    void OnDisable() override {
        // As the runtime ends, the scene may outlast the service.
        if (serviceLife.IsAlive()) service.Disable.Raise();
    }

    IEngineHostService& service;
    base::LifeToken serviceLife;
};

// Both parameters are taken by value, since the coroutine outlives the call that starts it and
// references could dangle.
engine::Routine ThenCall(engine::Routine routine, Callback completed) {
    co_await std::move(routine);
    completed();
}

}  // namespace

ServiceInfo EngineHostService::Info() {
    // The empty `required` means that no other service must be present. The logger configurator
    // goes first if installed, and its absence is no error.
    return {.identity = typeid(IEngineHostService),
            .required = Services<>(),
            .after = Services<Logging::ILoggerConfiguratorService>(),
            .formerly = {"Quorvel.Engine.EngineHost"}};
}

EngineHostService::EngineHostService() {
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void EngineHostService::OnInitialize() {
    behaviour = engine::CreateNode("EngineHost").Add<HostBehaviour>(*this);
}

void EngineHostService::OnDeinitialize() {
    if (behaviour) behaviour->GetNode().DestroyNow();
    pendingInvocations.clear();
    // Cleared last, so an event raised while the node is being destroyed still reaches its
    // subscribers.
    for (base::EventBase* event : std::initializer_list<base::EventBase*>{
             &Frame, &LateFrame, &ApplicationPause, &ApplicationFocus, &ApplicationQuit, &Disable}) {
        event->Clear();
    }
}

engine::RoutineHandle EngineHostService::StartRoutine(engine::Routine routine, Callback completed) {
    if (!behaviour) return {};
    return behaviour->StartRoutine(completed ? ThenCall(std::move(routine), std::move(completed))
                                             : std::move(routine));
}

auto EngineHostService::InvokeAfterRealtime(Callback callback, float seconds) -> Invocation {
    return Schedule(std::move(callback), engine::RealSeconds(seconds));
}

auto EngineHostService::InvokeAfter(Callback callback, float seconds) -> Invocation {
    return Schedule(std::move(callback), engine::Seconds(seconds));
}

auto EngineHostService::Schedule(Callback callback, engine::Wait wait) -> Invocation {
    if (!callback || !behaviour) return {};
    // Counting starts at 1, which leaves 0, the default Invocation, to name no call. The counter
    // is not reset on a stop, so a number kept from before a restart does not match a newer call.
    const Invocation invocation{++lastInvocation};
    pendingInvocations[invocation] =
        StartRoutine(CallAfter(std::move(wait), invocation, std::move(callback)));
    return invocation;
}

engine::Routine EngineHostService::CallAfter(engine::Wait wait, Invocation invocation, Callback callback) {
    co_await std::move(wait);
    // Erased before the callback runs, so a callback that cancels its own number gets the warning
    // instead of stopping the routine it runs in.
    pendingInvocations.erase(invocation);
    callback();
}

void EngineHostService::CancelInvokeAfter(Invocation invocation) {
    // Extracting removes the entry along with finding it, so a second cancel of the same number
    // ends in the warning.
    if (const auto pending = pendingInvocations.extract(invocation)) {
        pending.mapped().Stop();
    } else {
        Log::Warning("Could not find delegate. Impossible to cancel invokation.");
    }
}

}  // namespace Quorvel::Engine
