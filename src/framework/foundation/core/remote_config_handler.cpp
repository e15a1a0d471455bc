/*
 * Applies a configuration patch that the plug-ins service delivers. It waits for the framework's
 * start, then for the plug-ins service, and after that tries at once and again on each new
 * download.
 */
#include "framework/foundation/core/remote_config_handler.h"

#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/contracts/plugins.h"
#include "framework/foundation/core/core.h"

namespace Quorvel::Initialization {

void PluginsRemoteConfigHandler::Initialize(Callback configDownloadedCallback) {
    coreDiffKey = Core::Config().GetConfigNode<PluginsRemoteHandlerConfig>()->coreDiffKey;
    if (!coreDiffKey.empty()) {
        Core::InitializationSucceeded().Subscribe(this, &PluginsRemoteConfigHandler::OnCoreInitialized);
    }
    // Called straight away, since this handler does not hold the start back; the patch comes
    // later.
    if (configDownloadedCallback) configDownloadedCallback();
}

void PluginsRemoteConfigHandler::Deinitialize(Callback callback) {
    // Ends the subscriptions, because the object outlives the stop and would otherwise still react
    // to events.
    RenewLifetime();
    if (callback) callback();
}

void PluginsRemoteConfigHandler::OnCoreInitialized() {
    Plugins::IPluginsService* plugins = Core::Plugins();
    if (!plugins) return;
    if (plugins->IsInitialized()) return OnPluginsReady();
    plugins->Initialized.Subscribe(this, &PluginsRemoteConfigHandler::OnPluginsReady);
}

void PluginsRemoteConfigHandler::OnPluginsReady() {
    // Keeps a repeated event from subscribing to the downloads twice.
    Core::Plugins()->Initialized.Unsubscribe(this);
    TryApplyPatch();
    Core::Plugins()->Config().NewConfigDownloaded.Subscribe(this, &PluginsRemoteConfigHandler::TryApplyPatch);
}

void PluginsRemoteConfigHandler::TryApplyPatch() {
    const std::string patch = Core::Plugins()->Config().GetParameter(coreDiffKey, "");
    if (!patch.empty()) Config::ConfigTools::ApplyPatch(patch, true);
}

}  // namespace Quorvel::Initialization
