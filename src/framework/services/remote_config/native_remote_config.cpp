#include "framework/services/remote_config/native_remote_config.h"

#include <utility>

#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/common/core_start.h"
#include "framework/services/remote_config/remote_config_config_node.h"

namespace Quorvel::Firebase {
namespace {

using Configuration::FirebaseRemoteConfigConfigNode;

constexpr const char* PreLog = "[FirebaseRemoteConfig]";

void LogStep(const char* step) {
    Log::InfoFormat("{0} {1}.", PreLog, step);
}

bool HasConsent() {
    const auto* source = Core::GetService<IFirebaseService>();
    return source && source->HasConsent();
}

}  // namespace

void NativeFirebaseRemoteConfig::Initialize() {
    if (isInitialized) return;
    WhenCoreHasStarted(this, &NativeFirebaseRemoteConfig::CancelOnQuit);
    delayFetchUntilConsent = FirebaseRemoteConfigConfigNode::Current()->delayFetchUntilConsent;
    OnInitialize();
}

void NativeFirebaseRemoteConfig::OnInitializeSucceeded() {
    LogStep("OnInitializeSucceeded");
    isInitialized = true;
    initializedSuccessful.Raise();
}

void NativeFirebaseRemoteConfig::Deinitialize() {
    CancelFetch();
    watchingQuit.RenewLifetime();
    isInitialized = false;
    OnDeinitialize();
}

void NativeFirebaseRemoteConfig::CancelOnQuit() {
    watchingQuit.RenewLifetime();
    if (auto* engineHost = Core::EngineHost()) {
        engineHost->ApplicationQuit.Subscribe(&watchingQuit, [this] { CancelFetch(); });
    }
}

void NativeFirebaseRemoteConfig::CancelFetch() {
    if (const Operation operation = asyncFetchOperation) operation->Cancel();
}

NativeFirebaseRemoteConfig::Operation NativeFirebaseRemoteConfig::PrepareFetchOperation() {
    if (!IsFetching()) {
        asyncFetchOperation = std::make_shared<FirebaseAsyncFetchOperation>([this] { NativeFetchCall(); });
    }
    return asyncFetchOperation;
}

base::Task<const RemoteValues*> NativeFirebaseRemoteConfig::FetchRemoteConfigAsync() {
    return Run(PrepareFetchOperation());
}

void NativeFirebaseRemoteConfig::FetchRemoteConfig(FetchSucceeded success, Callback fail) {
    LogStep("FetchRemoteConfig");
    const Operation operation = PrepareFetchOperation();
    if (success) operation->Succeeded.Subscribe(nullptr, std::move(success));
    if (fail) operation->Failed.Subscribe(nullptr, std::move(fail));
    RunLater(operation);
}

void NativeFirebaseRemoteConfig::FetchRemoteConfig() {
    LogStep("FetchRemoteConfig");
    FetchWithEvents();
}

base::Task<> NativeFirebaseRemoteConfig::FetchWithEvents() {
    const Operation operation = PrepareFetchOperation();
    co_await RunLater(operation);
    if (!operation->Task().Result()) co_return OnFirebaseRemoteConfigFetchFailed();
    ChekUseOverrideValues();
    OnFirebaseRemoteConfigFetchSuccessful();
}

// No callback or event may come from inside the call that asked for it.
base::Task<> NativeFirebaseRemoteConfig::RunLater(Operation operation) {
    co_await base::Yield();
    co_await Run(operation);
}

base::Task<const RemoteValues*> NativeFirebaseRemoteConfig::Run(Operation operation) {
    if (operation->Status() == FetchStatus::Ready) {
        Log::InfoFormat("{0} Called {1}.", PreLog, "FetchRemoteConfigAsync");
        co_await WaitForConsent();
        try {
            operation->Start();
        } catch (...) {
            OnFetchFailed(base::Describe(std::current_exception()));
        }
    }
    co_return co_await operation->Task();
}

base::Task<> NativeFirebaseRemoteConfig::WaitForConsent() {
    if (!delayFetchUntilConsent || HasConsent()) return {};
    if (!consentWait) {
        consentWait.emplace();
        Log::WarningFormat("{0} Waiting for consent. Fetch will be started when consent is granted.", PreLog);
        StartFetchOperationOnHasConsentChanged();
    }
    return consentWait->GetTask();
}

void NativeFirebaseRemoteConfig::StartFetchOperationOnHasConsentChanged() {
    watchingConsent.RenewLifetime();
    const auto lookAgain = [this](auto...) { StartFetchOperationOnHasConsentChanged(); };
    if (HasConsent()) {
        std::exchange(consentWait, std::nullopt)->TrySetResult();
    } else if (auto* source = Core::GetService<IFirebaseService>()) {
        source->HasConsentChanged().Subscribe(&watchingConsent, lookAgain);
    } else {
        Core::InitializationSucceeded().Subscribe(&watchingConsent, lookAgain);
    }
}

void NativeFirebaseRemoteConfig::OnFetchSucceeded(const std::function<bool()>& parseData) {
    LogStep("OnFetchSucceeded");
    const Operation operation = asyncFetchOperation;
    const bool hasValues = parseData();
    if (hasValues) ChekUseOverrideValues();
    if (!operation) return;
    hasValues ? operation->SignalSuccess(remoteConfig) : operation->SignalFail();
}

void NativeFirebaseRemoteConfig::OnFetchFailed(const std::string& error) {
    Log::ErrorFormat("{0} {1}.", PreLog, "OnFetchFailed");
    if (!error.empty()) Log::Error(error);
    if (const Operation operation = asyncFetchOperation) operation->SignalFail();
}

void NativeFirebaseRemoteConfig::OnFirebaseRemoteConfigUpdate(const std::vector<std::string>& changedKeys) {
    LogStep("OnFirebaseRemoteConfigUpdate");
    updated.Raise(remoteConfig, changedKeys);
}

void NativeFirebaseRemoteConfig::ChekUseOverrideValues() {
    const auto section = FirebaseRemoteConfigConfigNode::Current();
    if (!section->UseOverrideValues()) return;
    const auto overrides = section->EnabledOverrides();
    for (const auto& entry : overrides) remoteConfig.Set(entry.key, entry.value);
    Log::InfoFormat("{0} Loaded {1} override values.", PreLog, overrides.size());
    OnFirebaseRemoteConfigFetchSuccessful();
}

void NativeFirebaseRemoteConfig::OnFirebaseRemoteConfigFetchSuccessful() {
    LogStep("OnFirebaseRemoteConfigFetchSuccessful");
    loadingSucceeded.Raise(remoteConfig);
}

void NativeFirebaseRemoteConfig::OnFirebaseRemoteConfigFetchFailed() {
    LogStep("OnFirebaseRemoteConfigFetchFailed");
    loadingFailed.Raise();
}

}  // namespace Quorvel::Firebase
