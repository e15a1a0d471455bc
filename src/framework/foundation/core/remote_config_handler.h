#pragma once

#include <string>

#include "framework/foundation/config/config_node.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel::Initialization {

/// A source of remote patches for the configuration. `Core` creates the class that the "servicesFacade"
/// section names, before any service, and stops it after the last. All calls are on the main thread.
class IRemoteConfigHandler : public virtual base::Lifetime {
public:
    virtual ~IRemoteConfigHandler() = default;

    /// Whether `Core` may hold the services back until the handler has delivered.
    virtual bool IsAwaitable() const = 0;
    /// The callback, if there is one, must be called once, after the patch was applied or given up.
    virtual void Initialize(Callback configDownloadedCallback) = 0;
    /// The framework's stop ends only with the callback.
    virtual void Deinitialize(Callback callback) = 0;
};

/// The section of `PluginsRemoteConfigHandler`.
class PluginsRemoteHandlerConfig final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "PluginsRemoteHandlerConfig";

    std::string coreDiffKey = "CORE_CONFIG_DIFF";  ///< The remote parameter with the patch; empty for none.

    void Fields(auto& f) { f("coreDiffKey", coreDiffKey); }
};

/// The default handler, which takes the patch from the plug-ins service when one is installed.
class PluginsRemoteConfigHandler final : public IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return false; }
    void Initialize(Callback configDownloadedCallback) override;
    void Deinitialize(Callback callback) override;

private:
    void OnCoreInitialized();
    void OnPluginsReady();
    void TryApplyPatch();

    std::string coreDiffKey;
};

}  // namespace Quorvel::Initialization
