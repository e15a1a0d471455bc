#include "framework/services/remote_config/android_remote_config.h"

#include <algorithm>

#include "framework/foundation/logger/log.h"
#include "framework/services/remote_config/engine_host_handler.h"

namespace Quorvel::Firebase::Android {

using RemoteConfigEngineHostHandler::InvokeOnMainThread;

/// Takes the plugin's callbacks to the backend, on the main thread.
class AndroidFirebaseRemoteConfig::AndroidNativeProxy final : public sdk::IRemoteConfigPlugin::IListener {
public:
    explicit AndroidNativeProxy(AndroidFirebaseRemoteConfig& handler) : handler(&handler) {}

    void InitializeSucceeded() override {
        InvokeOnMainThread([handler = handler] {
            // A backend that was stopped meanwhile must not count as ready: it would never start again.
            if (handler->plugin.IsOpen()) handler->OnInitializeSucceeded();
        });
    }

    void FetchSucceeded(const sdk::RemoteConfigResult& result) override {
        InvokeOnMainThread([handler = handler, result] {
            handler->OnFetchSucceeded([&] { return handler->ParseDataFromResult(result); });
        });
    }

    void FetchFailed() override {
        InvokeOnMainThread([handler = handler] { handler->OnFetchFailed({}); });
    }

    void UpdateValues(const sdk::RemoteConfigResult& result) override {
        InvokeOnMainThread([handler = handler, result] { handler->OnValuesUpdated(result); });
    }

private:
    AndroidFirebaseRemoteConfig* handler;
};

void AndroidFirebaseRemoteConfig::OnInitialize() {
    plugin.Open();
    plugin->SetListener(std::make_shared<AndroidNativeProxy>(*this));
    plugin->Initialize(MinimumFetchInterval);
}

void AndroidFirebaseRemoteConfig::NativeFetchCall() {
    plugin->Fetch();
}

bool AndroidFirebaseRemoteConfig::ParseDataFromResult(const sdk::RemoteConfigResult& result) {
    Log::InfoFormat("{0} {1}.", "AndroidFirebaseRemoteConfig", "ParseDataFromResult");
    if (!result.fetched && IsRemoteConfigLoaded()) return true;
    remoteConfig.clear();
    for (const auto& [key, value] : result.changedEntries) remoteConfig.Set(key, value);
    return IsRemoteConfigLoaded();
}

void AndroidFirebaseRemoteConfig::OnValuesUpdated(const sdk::RemoteConfigResult& update) {
    std::vector<std::string> changedKeys;
    const auto note = [&](const std::string& key) {
        if (std::ranges::count(changedKeys, key) == 0) changedKeys.push_back(key);
    };
    for (const auto& [key, value] : update.changedEntries) {
        remoteConfig.Set(key, value);
        note(key);
    }
    for (const std::string& key : update.removedKeys) {
        remoteConfig.Remove(key);
        note(key);
    }
    OnFirebaseRemoteConfigUpdate(changedKeys);
}

}  // namespace Quorvel::Firebase::Android
