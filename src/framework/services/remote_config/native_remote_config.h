#pragma once

#include <optional>

#include "framework/services/remote_config/fetch_operation.h"
#include "framework/services/remote_config/remote_config_service.h"

namespace Quorvel::Firebase {

/// What all backends share: the map, fetches that callers join, the wait for consent and the overrides. A
/// subclass supplies the native side, and calls the `On…` methods on the main thread.
class NativeFirebaseRemoteConfig : public IFirebaseRemoteConfig, public base::Lifetime {
public:
    bool IsInitialized() const final { return isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

    base::Event<>& FirebaseRemoteConfigInitializedSuccessful() final { return initializedSuccessful; }
    base::Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() final { return loadingSucceeded; }
    base::Event<>& RemoteConfigLoadingFailed() final { return loadingFailed; }
    base::Event<const RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated() final {
        return updated;
    }

    bool IsRemoteConfigInitialized() const final { return isInitialized; }
    bool IsFetching() const final { return asyncFetchOperation && !asyncFetchOperation->IsCompleted(); }
    const RemoteValues& RemoteConfig() const final { return remoteConfig; }

    void FetchRemoteConfig() final;
    void FetchRemoteConfig(FetchSucceeded success, Callback fail) final;
    base::Task<const RemoteValues*> FetchRemoteConfigAsync() final;

protected:
    void OnInitializeSucceeded();
    /// `parseData` fills the map, and answers false when that makes the fetch a failure.
    void OnFetchSucceeded(const std::function<bool()>& parseData);
    void OnFetchFailed(const std::string& error);
    void OnFirebaseRemoteConfigUpdate(const std::vector<std::string>& changedKeys);

    RemoteValues remoteConfig;

private:
    using Operation = std::shared_ptr<FirebaseAsyncFetchOperation>;

    virtual void OnInitialize() { OnInitializeSucceeded(); }
    virtual void OnDeinitialize() {}
    virtual void NativeFetchCall() = 0;

    void CancelOnQuit();
    void CancelFetch();
    Operation PrepareFetchOperation();
    base::Task<const RemoteValues*> Run(Operation operation);
    base::Task<> RunLater(Operation operation);
    base::Task<> FetchWithEvents();
    base::Task<> WaitForConsent();
    void StartFetchOperationOnHasConsentChanged();
    void ChekUseOverrideValues();
    void OnFirebaseRemoteConfigFetchSuccessful();
    void OnFirebaseRemoteConfigFetchFailed();

    base::Event<> initializedSuccessful;
    base::Event<const RemoteValues&> loadingSucceeded;
    base::Event<> loadingFailed;
    base::Event<const RemoteValues&, const std::vector<std::string>&> updated;

    Operation asyncFetchOperation;
    std::optional<base::TaskCompletionSource<>> consentWait;
    base::Lifetime watchingConsent;
    base::Lifetime watchingQuit;
    bool delayFetchUntilConsent = false;
    bool isInitialized = false;
};

}  // namespace Quorvel::Firebase
