#include "framework/services/remote_config/remote_config_handler.h"

#include <utility>

#include "base/log.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/services_facade_config_node.h"
#include "framework/foundation/logger/log.h"
#include "framework/services/common/core_start.h"
#include "framework/services/remote_config/remote_config_config_node.h"

namespace Quorvel::Firebase {

using Configuration::FirebaseRemoteConfigConfigNode;

bool FirebaseRemoteConfigHandler::IsAwaitable() const {
    return !FirebaseRemoteConfigConfigNode::Current()->delayFetchUntilConsent;
}

void FirebaseRemoteConfigHandler::Initialize(Callback configDownloadedCallback) {
    coreConfigPatchingCompletedCallback = std::move(configDownloadedCallback);
    coreDiffKey = FirebaseRemoteConfigConfigNode::Current()->coreDiffKey;
    const bool frameworkWaits =
        Core::Config().GetConfigNode<Config::ServicesFacadeConfigNode>()->waitForRemoteConfig;

    if (coreDiffKey.empty()) {
        constexpr const char* Complaint =
            "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote "
            "diff.";
        if (frameworkWaits) throw base::Error(Complaint);
        Log::Warning(Complaint);
        Complete();
    } else if (frameworkWaits) {
        StartBackendsEarly();
    } else {
        WhenCoreHasStarted(this, &FirebaseRemoteConfigHandler::Fetch);
    }
}

void FirebaseRemoteConfigHandler::Deinitialize(Callback callback) {
    StopWaiting();
    if (callback) callback();
}

void FirebaseRemoteConfigHandler::StartBackendsEarly() {
    Log::Info("Waiting for config.");
    firebase.Initialize();
    // After a start that failed the backend is still ready, and would not say so again.
    if (firebaseRemoteConfig.IsInitialized()) return Fetch();
    firebaseRemoteConfig.FirebaseRemoteConfigInitializedSuccessful().Subscribe(
        this, &FirebaseRemoteConfigHandler::Fetch);
    firebaseRemoteConfig.Initialize();
}

void FirebaseRemoteConfigHandler::StopWaiting() {
    Core::InitializationSucceeded().Unsubscribe(this);
    firebaseRemoteConfig.FirebaseRemoteConfigInitializedSuccessful().Unsubscribe(this);
}

void FirebaseRemoteConfigHandler::Fetch() {
    StopWaiting();
    Log::Info("Fetching remote config.");
    firebaseRemoteConfig.FetchRemoteConfig([this](const RemoteValues& values) { OnFetched(values); },
                                           [this] { OnFetchFailed(); });
}

void FirebaseRemoteConfigHandler::OnFetched(const RemoteValues& values) {
    if (const std::string* diff = values.Find(coreDiffKey)) {
        if (!diff->empty()) base::Guarded([&] { Config::ConfigTools::ApplyPatch(*diff, true); });
        Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
    } else {
        Log::WarningFormat(
            "Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: {0}",
            coreDiffKey);
    }
    Complete();
}

void FirebaseRemoteConfigHandler::OnFetchFailed() {
    Log::Error("Downloading Firebase Remote Config failed.");
    Complete();
}

void FirebaseRemoteConfigHandler::Complete() {
    if (const Callback callback = std::exchange(coreConfigPatchingCompletedCallback, nullptr)) callback();
}

}  // namespace Quorvel::Firebase
