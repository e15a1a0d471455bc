#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/ordered_map.h"
#include "base/task.h"
#include "framework/foundation/core/start_order.h"

namespace Quorvel::Config {
class Config;
class ServicesFacadeConfigNode;
}  // namespace Quorvel::Config

namespace Quorvel::Initialization {

class IRemoteConfigHandler;

/// Creates the services, starts them one at a time, and stops them in reverse order. `Core` owns the only
/// one.
class CoreInitializer {
public:
    ~CoreInitializer();

    bool IsInitialized() const { return phase == Phase::Initialized || phase == Phase::Deinitializing; }
    bool IsInitializing() const { return phase == Phase::Initializing; }

    /// Calls back true when every service started or its failure was tolerated. After a failure the services
    /// that did start stay running. Throws `CyclicDependencyException`, and then stays initialising.
    void Initialize(std::shared_ptr<Config::Config> loaded, ResultCallback callback);
    /// Calls back at once, after a warning, unless initialised.
    void Deinitialize(bool clearServiceInstances, Callback callback);

    /// In start order.
    std::span<ICoreService* const> Services() const { return services; }
    /// The service of a configurable interface, or null.
    ICoreService* Slot(std::type_index identity) const;
    IRemoteConfigHandler* RemoteConfigHandler() const { return remoteConfigHandler.get(); }

private:
    enum class Phase { Idle, Initializing, Initialized, Deinitializing };

    void FailingOnError(const Callback& step);
    void StartRemoteConfigHandler();
    void InitializeServices();
    void CreateServiceInstance(const PlannedService& planned);
    base::Task<> StartInOrder();
    bool IsFailureTolerated(const PlannedService& planned) const;
    void Complete(bool succeeded);
    base::Task<> StopInReverse(bool clearServiceInstances, Callback callback);

    Phase phase = Phase::Idle;
    ResultCallback initializationCallback;
    std::shared_ptr<Config::Config> config;
    std::shared_ptr<Config::ServicesFacadeConfigNode> servicesFacade;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;

    std::vector<PlannedService> plan;
    std::vector<ICoreService*> services;  ///< The objects of `plan`, index by index.
    base::OrderedMap<std::type_index, ICoreService*> slots;
    /// Every service and handler ever made. Others hold them by plain pointer, and a restart may be asked for
    /// from inside one, so none is destroyed before the runtime ends.
    std::vector<std::shared_ptr<void>> everCreated;
};

}  // namespace Quorvel::Initialization
