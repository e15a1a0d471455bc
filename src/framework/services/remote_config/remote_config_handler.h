#pragma once

#include "framework/foundation/core/remote_config_handler.h"
#include "framework/services/analytics/firebase_service.h"
#include "framework/services/remote_config/remote_config_service.h"

namespace Quorvel::Firebase {

/// Applies one remote value as a patch of the framework's configuration, which also holds for later runs.
class FirebaseRemoteConfigHandler final : public Initialization::IRemoteConfigHandler {
public:
    /// Not when the fetch would wait for consent, which only the services can ask for.
    bool IsAwaitable() const override;
    void Initialize(Callback configDownloadedCallback) override;
    /// Leaves the backend, and a fetch in flight, running.
    void Deinitialize(Callback callback) override;

private:
    void StartBackendsEarly();
    void StopWaiting();
    void Fetch();
    void OnFetched(const RemoteValues& values);
    void OnFetchFailed();
    void Complete();

    std::string coreDiffKey;
    Callback coreConfigPatchingCompletedCallback;
    IFirebase& firebase = FirebaseWrapper::Firebase();
    IFirebaseRemoteConfig& firebaseRemoteConfig = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
};

}  // namespace Quorvel::Firebase
