#pragma once

#include "framework/foundation/service/service_info.h"
#include "framework/services/remote_config/remote_config_service_interface.h"

namespace Quorvel::Firebase {

/// The remote-configuration backend of one kind of device.
class IFirebaseRemoteConfig : public IRemoteConfigSource {
public:
    virtual bool IsInitialized() const = 0;
    /// Returns before the backend is ready, and does nothing when it is.
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

namespace FirebaseRemoteConfigWrapper {
/// The one backend, which the service and the remote handler share. Throws when no class is registered.
IFirebaseRemoteConfig& FirebaseRemoteConfig();
}  // namespace FirebaseRemoteConfigWrapper

/// Hands everything to the shared backend. It counts as started before the backend is ready.
class FirebaseRemoteConfigService final : public CoreService, public IFirebaseRemoteConfigService {
public:
    static ServiceInfo Info();

    base::Event<>& FirebaseRemoteConfigInitializedSuccessful() override {
        return backend.FirebaseRemoteConfigInitializedSuccessful();
    }
    base::Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() override {
        return backend.RemoteConfigLoadingSucceeded();
    }
    base::Event<>& RemoteConfigLoadingFailed() override { return backend.RemoteConfigLoadingFailed(); }
    base::Event<const RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated() override {
        return backend.RemoteConfigUpdated();
    }

    bool IsRemoteConfigInitialized() const override { return backend.IsRemoteConfigInitialized(); }
    bool IsFetching() const override { return backend.IsFetching(); }
    const RemoteValues& RemoteConfig() const override { return backend.RemoteConfig(); }

    void FetchRemoteConfig() override { backend.FetchRemoteConfig(); }
    void FetchRemoteConfig(FetchSucceeded success, Callback fail) override {
        backend.FetchRemoteConfig(std::move(success), std::move(fail));
    }
    base::Task<const RemoteValues*> FetchRemoteConfigAsync() override {
        return backend.FetchRemoteConfigAsync();
    }

private:
    void OnInitialize() override { backend.Initialize(); }
    void OnDeinitialize() override { backend.Deinitialize(); }

    IFirebaseRemoteConfig& backend = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
};

}  // namespace Quorvel::Firebase
