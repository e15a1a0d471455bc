#pragma once

#include <string>
#include <vector>

#include "framework/foundation/config/config_node.h"

namespace Quorvel::Config {

/// The class names of configurable services; an empty one means the default class.
struct ServicesConfig {
    static constexpr std::string_view CoreServicesConfigPath = "servicesFacade/servicesConfig";

    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string audioServiceType;
    std::string dataServiceType;
    std::string localizationServiceType;
    std::string loggerConfiguratorServiceType;
    std::string pluginsServiceType;
    std::string stateServiceType;
    std::string dateTimeServiceType;

    void Fields(auto& f) {
        f("assetsServiceType", assetsServiceType);
        f("advertsServiceType", advertsServiceType);
        f("audioServiceType", audioServiceType);
        f("dataServiceType", dataServiceType);
        f("localizationServiceType", localizationServiceType);
        f("loggerConfiguratorServiceType", loggerConfiguratorServiceType);
        f("pluginsServiceType", pluginsServiceType);
        f("stateServiceType", stateServiceType);
        f("dateTimeServiceType", dateTimeServiceType);
    }
};

/// The section that says how the framework starts.
class ServicesFacadeConfigNode final : public ConfigNode {
public:
    static constexpr std::string_view Key = "servicesFacade";

    bool initializeCoreAutomatically = true;
    std::string remoteConfigHandlerTypeName = "Quorvel.Initialization.PluginsRemoteConfigHandler";
    bool waitForRemoteConfig = false;  ///< Holds the services back until an awaitable handler has delivered.
    ServicesConfig servicesConfig;
    std::vector<std::string> ignoredInitializationFailureTypes;  ///< Classes whose failed start is tolerated.

    void Fields(auto& f) {
        f("initializeCoreAutomatically", initializeCoreAutomatically);
        f("remoteConfigHandlerTypeName", remoteConfigHandlerTypeName);
        f("waitForRemoteConfig", waitForRemoteConfig);
        f("servicesConfig", servicesConfig);
        f("ignoredInitializationFailureTypes", ignoredInitializationFailureTypes);
    }
};

/// The section that holds the switch of the exceptions policy.
class DiagnosticsConfig final : public ConfigNode {
public:
    static constexpr std::string_view Key = "diagnostics";

    bool throwExceptions = true;

    void Fields(auto& f) { f("throwExceptions", throwExceptions); }
};

}  // namespace Quorvel::Config
