/*
 * Drives the services through a start and a stop, with `phase` deciding which calls are accepted.
 * A start runs the remote configuration handler, plans the order, creates all objects and only
 * then starts them one by one; `Complete` ends it and reports the result. A stop walks the same
 * plan backwards, waits for each service and ends with the handler. `plan` and `services` must
 * match index by index, because both walks pair them.
 */
#include "framework/foundation/core/core_initializer.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/configurable_services.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/core/remote_config_handler.h"
#include "framework/foundation/core/services_facade_config_node.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Initialization {
namespace {

constexpr std::string_view CoreClassName = "Core";

// Ends with whether the service started. A synchronous service is judged by `IsInitialized` right
// after the call, an asynchronous one by the first of its two reports. `identity` is taken by
// value so that the coroutine owns it while suspended.
base::Task<bool> StartService(ICoreService* service, std::string identity) {
    auto* async = dynamic_cast<IAsyncCoreService*>(service);
    if (!async) {
        Log::InfoFormat("Will initialize service synchronously: {0}", identity);
        service->Initialize();
        co_return service->IsInitialized();
    }
    Log::InfoFormat("Will initialize service asynchronously: {0}", identity);
    // An earlier service may have made it start already; it would not report a second time.
    if (async->IsInitialized()) co_return true;

    const base::TaskCompletionSource<bool> result;
    const base::Lifetime listening;
    // Both subscriptions come before `Initialize`, because a service may report from inside that
    // call and the report would be missed.
    async->InitializationSucceeded.Subscribe(&listening, [result] { result.TrySetResult(true); });
    async->InitializationFailed.Subscribe(&listening, [result] { result.TrySetResult(false); });
    async->Initialize();

    // Must be read before the wait, after which the task is always complete. A service that
    // reports inside `Initialize` gives false and needs no yield; one that reports a second later
    // gives true, and the coroutine then resumes on the stack of that report.
    const bool reportsLater = !result.GetTask().IsCompleted();
    const bool started = co_await result.GetTask();
    // The next service must not start from inside this one's report.
    if (reportsLater) co_await base::Yield();
    co_return started;
}

/// Calls `stop`, and ends when that has called back. An error is logged and counts as the end.
base::Task<> Stopping(const std::function<void(Callback)>& stop) {
    // This is no coroutine: `stop` runs before the function returns, so a temporary passed by
    // reference is still alive. The callback holds its own copy of `stopped` and may come much
    // later.
    const base::TaskCompletionSource<> stopped;
    try {
        stop([stopped] { stopped.TrySetResult(); });
    } catch (...) {
        base::LogException(std::current_exception());
        // Without this, `StopInReverse` would wait forever for a service that threw before calling
        // back.
        stopped.TrySetResult();
    }
    return stopped.GetTask();
}

void StopService(ICoreService& service, Callback stopped) {
    auto* async = dynamic_cast<IAsyncCoreService*>(&service);
    // Subscribed before the stop, since the event may be raised inside `Deinitialize`. A further
    // raise does no harm, because the callback from `Stopping` only tries to set a result again.
    if (async) async->Deinitialized.Subscribe(nullptr, stopped);
    service.Deinitialize();
    if (!async) stopped();
}

void LogStartError(std::exception_ptr error) {
    Log::ErrorFormat("Exception while initializing services:\n{0}", base::Describe(error));
}

// Needs the plug-ins slot, which is filled when the service objects are created, and does nothing
// when that service is not installed.
void ReportChangedConfigFile() {
    if (Core::Plugins() && !Config::ConfigTools::IsConfigFileUnchanged()) {
        Core::Plugins()->Tracking().LogEvent("core_config_hash_mismatch", {});
    }
}

}  // namespace

// Drops the plain pointers first, then destroys the objects newest first, an order that
// `std::vector` does not promise by itself. After one start with a handler and services A and B,
// the order is B, A, handler.
CoreInitializer::~CoreInitializer() {
    services.clear();
    slots.clear();
    remoteConfigHandler.reset();
    while (!everCreated.empty()) everCreated.pop_back();
}

ICoreService* CoreInitializer::Slot(std::type_index identity) const {
    ICoreService* const* service = slots.Find(identity);
    return service ? *service : nullptr;
}

// A refused call only logs, and its callback is never called. `IsInitialized` also covers the
// stopping phase, so a start in the middle of a stop is refused too.
void CoreInitializer::Initialize(std::shared_ptr<Config::Config> loaded, ResultCallback callback) {
    if (IsInitialized()) {
        return Log::Warning(
            "Core is already initialized. Cannot initialize it again until it's deinitialized.");
    }
    if (IsInitializing()) {
        return Log::Warning(
            "Core is in process of initialization. Cannot Initialize it again until current initialization "
            "process fails or until it's deinitialized.");
    }
    phase = Phase::Initializing;
    initializationCallback = std::move(callback);
    config = std::move(loaded);
    servicesFacade = config->GetConfigNode<Config::ServicesFacadeConfigNode>();
    FailingOnError([this] { StartRemoteConfigHandler(); });
}

// Turns an error in a step into a failed start, so the caller's callback still hears of it.
// `Complete` ignores the call if the start has already ended.
void CoreInitializer::FailingOnError(const Callback& step) {
    try {
        step();
    } catch (const CyclicDependencyException&) {
        throw;
    } catch (...) {
        LogStartError(std::current_exception());
        Complete(false);
    }
}

void CoreInitializer::StartRemoteConfigHandler() {
    remoteConfigHandler = Utility::ReflectionUtility::CreateInstance<IRemoteConfigHandler>(
        servicesFacade->remoteConfigHandlerTypeName);
    if (remoteConfigHandler) {
        everCreated.push_back(remoteConfigHandler);
        if (remoteConfigHandler->IsAwaitable() && servicesFacade->waitForRemoteConfig) {
            // The handler may deliver after this function has returned, outside the first
            // `FailingOnError`, so the callback brings its own. A delivery that comes when no
            // start is running is dropped.
            return remoteConfigHandler->Initialize([this] {
                if (IsInitializing()) FailingOnError([this] { InitializeServices(); });
            });
        }
        remoteConfigHandler->Initialize({});
    }
    InitializeServices();
    ReportChangedConfigFile();
}

void CoreInitializer::InitializeServices() {
    Exceptions::Initialize(config->GetPropertyTree(Config::DiagnosticsConfig::Key).get());
    // A failed start leaves its services in the list. They must go before new ones are added, or
    // the indices would no longer match the new plan; `everCreated` still keeps the objects alive.
    services.clear();
    StartOrder order = PlanStartOrder(*config);
    if (!order.isValid) return Complete(false);

    plan = std::move(order.services);
    // All objects exist and the slots are filled before the first one starts, so a service can
    // already find the others through `Core`.
    for (const PlannedService& planned : plan) CreateServiceInstance(planned);
    StartInOrder();
}

void CoreInitializer::CreateServiceInstance(const PlannedService& planned) {
    const std::shared_ptr<ICoreService> service = planned.implementation.create();
    everCreated.push_back(service);
    // Added before the check below, so a class that does not implement its interface is still in
    // the list but gets no slot.
    services.push_back(service.get());
    if (!planned.configurable) return;

    if (planned.configurable->isImplementedBy(*service)) {
        slots.Set(planned.identity, service.get());
    } else {
        Exceptions::Throw(base::Error(
            base::Format("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
                         planned.implementation.name, base::TypeName(planned.identity))));
    }
}

base::Task<> CoreInitializer::StartInOrder() {
    bool succeeded = true;
    // After a suspension an error here can no longer reach `FailingOnError`, so it is turned into
    // a failed start on the spot.
    try {
        // Stops at the first failure that is not tolerated. If the second of three services fails
        // that way, the third is never started.
        for (std::size_t index = 0; succeeded && index < plan.size(); ++index) {
            const PlannedService& planned = plan[index];
            const bool started =
                co_await StartService(services[index], base::ShortTypeName(planned.identity));
            Log::InfoFormat("Initialize service of type '{0}'", planned.implementation.name);
            succeeded = started || IsFailureTolerated(planned);
            if (!succeeded) {
                Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                                 planned.implementation.name);
            }
        }
    } catch (...) {
        LogStartError(std::current_exception());
        succeeded = false;
    }
    Complete(succeeded);
}

// The list is compared with the name of the implementation, not of the interface, so swapping the
// class behind an interface also ends the tolerance that its entry gave.
bool CoreInitializer::IsFailureTolerated(const PlannedService& planned) const {
    return !planned.info.failsStartUp || std::ranges::count(servicesFacade->ignoredInitializationFailureTypes,
                                                            planned.implementation.name) > 0;
}

void CoreInitializer::Complete(bool succeeded) {
    if (!IsInitializing()) return;
    Log::InfoFormat("'{0}' initialization finished with {1}.", CoreClassName,
                    succeeded ? "success" : "failure");
    phase = succeeded ? Phase::Initialized : Phase::Idle;
    // The phase is already set and the member emptied before the call, so the callback may start
    // again after a failure without its new callback being lost.
    if (const ResultCallback callback = std::exchange(initializationCallback, nullptr)) {
        base::Guarded([&] { callback(succeeded); });
    }
}

// `callback` is called without a check and must hold a function.
void CoreInitializer::Deinitialize(bool clearServiceInstances, Callback callback) {
    if (phase == Phase::Initialized) {
        StopInReverse(clearServiceInstances, std::move(callback));
        return;
    }
    Log::Warning(phase == Phase::Deinitializing
                     ? "Core is being deinitialized. Cannot start another deinitialization process until "
                       "current one is finished."
                     : "Cannot start deinitialization process until Core is initialized.");
    callback();
}

base::Task<> CoreInitializer::StopInReverse(bool clearServiceInstances, Callback callback) {
    phase = Phase::Deinitializing;
    Log::InfoFormat("Deinitializing Core class of type '{0}'", CoreClassName);
    // The decrement sits in the test because the index is unsigned: with three services it visits
    // 2, 1 and 0, then ends without using a wrapped value. Services whose failed start was
    // tolerated are stopped as well.
    for (std::size_t index = plan.size(); index-- > 0;) {
        Log::InfoFormat("Deinitialize service of type '{0}'", plan[index].implementation.name);
        co_await Stopping([&](Callback stopped) { StopService(*services[index], std::move(stopped)); });
    }
    if (remoteConfigHandler) {
        co_await Stopping([&](Callback stopped) { remoteConfigHandler->Deinitialize(std::move(stopped)); });
        remoteConfigHandler.reset();
    }

    // When the slots are kept, their pointers stay valid, because `everCreated` still owns the
    // objects.
    if (clearServiceInstances) slots.clear();
    std::exchange(config, nullptr)->ClearWeakReferences();
    servicesFacade.reset();
    services.clear();
    plan.clear();
    // Set after the lists are emptied and before the callback, which may therefore begin a new
    // start.
    phase = Phase::Idle;
    callback();
}

}  // namespace Quorvel::Initialization
