#pragma once

#include "framework/services/common/plugin_handle.h"
#include "framework/services/remote_config/native_remote_config.h"
#include "sdk/remote_config.h"

namespace Quorvel::Firebase::Android {

/// The backend over the remote-configuration plugin. It is ready once the plugin says so.
class AndroidFirebaseRemoteConfig final : public NativeFirebaseRemoteConfig {
public:
    static constexpr std::int64_t MinimumFetchInterval = 3600;  ///< Seconds.

private:
    class AndroidNativeProxy;

    void OnInitialize() override;
    void OnDeinitialize() override { plugin.Release(); }
    void NativeFetchCall() override;

    bool ParseDataFromResult(const sdk::RemoteConfigResult& result);
    void OnValuesUpdated(const sdk::RemoteConfigResult& update);

    PluginHandle<sdk::IRemoteConfigPlugin> plugin;
};

}  // namespace Quorvel::Firebase::Android
