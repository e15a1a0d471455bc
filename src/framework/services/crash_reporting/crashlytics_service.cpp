/*
 * Switches crash collection on or off by the user's decision for the Firebase vendor, and adds a
 * test crash button to the tester. At start the service applies a decision that is already known;
 * otherwise it waits for the consent service to announce one.
 */
#include "framework/services/crash_reporting/crashlytics_service.h"

#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::Firebase {
namespace Android {

using namespace Privacy;

ServiceInfo AndroidFirebaseCrashlyticsService::Info() {
    return {.identity = typeid(IFirebaseCrashlyticsService),
            .required = Services<IFirebaseService>(),
            .failsStartUp = true};
}

void AndroidFirebaseCrashlyticsService::OnInitialize() {
    plugin.Open();
    auto* consent = Core::GetService<IConsentService>();
    if (ApplyConsent(consent->GetConsentStatus(Vendor::FirebaseServices))) return;
    // The event carries only the type, so the vendor's status is read again. ConsentService stores
    // all decisions before raising it, so the new status is found.
    consent->ConsentChanged.Subscribe(&followingConsent, [this, consent](ConsentType types) {
        if (Overlaps(types, ConsentType::Legal))
            ApplyConsent(consent->GetConsentStatus(Vendor::FirebaseServices));
    });
}

void AndroidFirebaseCrashlyticsService::OnDeinitialize() {
    // The consent handler was subscribed with this lifetime and captures `this`, so it is renewed
    // before the plugin is released.
    followingConsent.RenewLifetime();
    plugin.Release();
}

// Unknown and Unavailable are no decision: collection stays as it was, and false tells
// OnInitialize to subscribe.
bool AndroidFirebaseCrashlyticsService::ApplyConsent(ConsentStatus status) {
    if (status != ConsentStatus::Granted && status != ConsentStatus::Denied) return false;
    SetCrashlyticsCollectionEnabled(status == ConsentStatus::Granted);
    return true;
}

void AndroidFirebaseCrashlyticsService::LogException(const std::exception& ex) {
    Log::InfoFormat("{0} {1} Exception '{2}' not sent. Method obsolete", "AndroidFirebaseCrashlyticsService",
                    "LogException", base::Describe(ex));
}

}  // namespace Android

void FirebaseCrashlyticsFoldout::FillContent(VazezaDID::IElementFactory& factory) {
    factory.AddButton("Crash", [] {
        Log::Info("FirebaseCrashlyticsFoldout :: CrashTest");
        sdk::Get<sdk::ICrashReports>().ReportUncaught("This is a test crash, ignore.");
    });
}

}  // namespace Quorvel::Firebase
