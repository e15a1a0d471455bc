#include "framework/services/analytics/android_firebase.h"

#include <utility>

#include "engine/storage/preferences.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/thread_utility.h"
#include "framework/services/common/core_start.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::Firebase::Android {

using namespace Privacy;

namespace {

ConsentStatus StatusOf(const char* vendor) {
    const auto* consentService = Core::GetService<IConsentService>();
    return consentService ? consentService->GetConsentStatus(vendor) : ConsentStatus::Unknown;
}

/// Runs on the plugin's thread.
void AppInstanceIdReceived(const std::string& id) {
    // Straight to the backend, which may have been started before the service exists.
    Utility::ThreadUtility::ExecuteOnMainThread([id] { FirebaseWrapper::Firebase().SetAppInstanceId(id); });
}

}  // namespace

void AndroidFirebase::Initialize() {
    if (IsInitialized()) return;
    plugin.Open();
    plugin->GetAppInstanceId(AppInstanceIdReceived);
    WhenCoreHasStarted(this, &AndroidFirebase::CheckConsent);
}

void AndroidFirebase::Deinitialize() {
    Core::InitializationSucceeded().Unsubscribe(this);
    followingConsent.RenewLifetime();
    plugin.Release();
}

void AndroidFirebase::CheckConsent() {
    auto* consentService = Core::GetService<IConsentService>();
    if (!consentService) return;
    consentService->ConsentChanged.Subscribe(&followingConsent,
                                             [this](ConsentType types) { OnConsentChanged(types); });
    OnConsentChanged(ConsentType::Legal);
}

void AndroidFirebase::OnConsentChanged(ConsentType types) {
    if (!Overlaps(types, ConsentType::Legal)) return;
    ManageConsent();
    CheckGoogleAnalyticsConsent();
}

void AndroidFirebase::ManageConsent() {
    const ConsentStatus status = StatusOf(Vendor::FirebaseServices);
    if (status != ConsentStatus::Unknown) SetConsent(status == ConsentStatus::Granted);
}

void AndroidFirebase::CheckGoogleAnalyticsConsent() {
    const ConsentStatus status = StatusOf(Vendor::PersonalisedAnalytics);
    if (status == ConsentStatus::Unknown) return;
    if (status == ConsentStatus::Unavailable) {
        return Log::Warning("Google Analytics for Firebase consent status is unavailable.");
    }
    const bool granted = status == ConsentStatus::Granted;
    plugin->SetUserProperty("allow_personalized_ads", granted ? "true" : "false");
    Log::InfoFormat("Google Analytics for Firebase consent status {0}.", granted ? "granted" : "denied");
}

void AndroidFirebase::SetConsent(bool consent) {
    if (std::exchange(hasConsent, consent) != consent) hasConsentChanged.Raise(consent);
    plugin->SetConsent(consent);
}

void AndroidFirebase::LogEvent(const std::string& eventName, const sdk::Values& parameters) {
    if (const ConsentStatus status = StatusOf(Vendor::FirebaseServices); status != ConsentStatus::Granted) {
        Log::WarningFormat("Firebase Consent Status is '{0}'. Won't log Firebase events.", status);
    }
    // The plugin is the gate: it holds what comes before the decision.
    plugin->LogEvent(eventName, parameters);
}

void AndroidFirebase::LogEventOnce(const std::string& eventName) {
    const std::string key = "event_" + eventName + "_tracked";
    if (engine::Preferences().GetInt(key) != 0) return;
    engine::Preferences().SetInt(key, 1);
    LogEvent(eventName);
}

void AndroidFirebase::SetUserPropertyString(const std::string& name, std::optional<std::string> value) {
    plugin->SetUserProperty(name, value);
}

void AndroidFirebase::SetSessionTimeoutDuration(std::int64_t seconds) {
    plugin->SetSessionTimeoutDuration(seconds * 1000);
}

}  // namespace Quorvel::Firebase::Android
