/*
 * Passes the camera, the start call and the user's consent to the in-world ads SDK. Consent is
 * followed from the core's start until this service shuts down, while the SDK itself starts only
 * when a caller uses `InitializeGadsme`.
 */
#include "framework/services/in_game_ads/gadsme_service.h"

#include "framework/foundation/logger/log.h"
#include "framework/services/common/core_start.h"
#include "framework/services/consent/consent_service_interface.h"
#include "sdk/in_world_ads.h"
#include "sdk/plugins.h"

namespace Quorvel::Gadsme {

using namespace Privacy;

// The consent service is required, which is why `OnCoreInitialized` uses it without a null check.
ServiceInfo GadsmeService::Info() {
    return {.identity = typeid(IGadsmeService), .required = Services<IConsentService>()};
}

void GadsmeService::SetCamera(engine::Camera* camera) {
    sdk::Get<sdk::IInWorldAds>().SetCamera(camera);
}

void GadsmeService::InitializeGadsme() {
    auto& ads = sdk::Get<sdk::IInWorldAds>();
    // Set before `Initialize`, so the SDK already has the flag when it starts.
    ads.SetGdprApplies(true);
    ads.Initialize();
}

void GadsmeService::OnInitialize() {
    WhenCoreHasStarted(this, &GadsmeService::OnCoreInitialized);
}

void GadsmeService::OnDeinitialize() {
    Core::InitializationSucceeded().Unsubscribe(this);
    // The pointer is still null when shutdown comes before the core has started.
    if (consentService) consentService->ConsentChanged.Unsubscribe(this);
}

void GadsmeService::OnCoreInitialized() {
    consentService = Core::GetService<IConsentService>();
    consentService->ConsentChanged.Subscribe(this, [this](ConsentType types) {
        if (Overlaps(types, ConsentType::Legal)) CheckConsent();
    });
    // The subscription covers only later changes, so the present decision is read once here.
    CheckConsent();
}

void GadsmeService::CheckConsent() const {
    const ConsentStatus status = consentService->GetConsentStatus(Vendor::InGameAds);
    if (status != ConsentStatus::Granted && status != ConsentStatus::Denied) {
        Log::WarningFormat("Consent status for {0} is neither {1} nor {2}. Will set Gasdme consent to false.",
                           Vendor::InGameAds, ConsentStatus::Denied, ConsentStatus::Granted);
    }
    // Only `Granted` gives true; an undecided status counts as a refusal.
    sdk::Get<sdk::IInWorldAds>().SetGdprConsent(status == ConsentStatus::Granted);
}

}  // namespace Quorvel::Gadsme
