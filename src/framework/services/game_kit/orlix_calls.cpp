/*
 * Answers the old game kit's static calls by looking up a framework service through `Core` and
 * passing the call on. The ad calls go from `AdService` to a controller getter and then to the
 * controller, and each step may yield null, which ends the call quietly. Consent calls share one
 * coroutine, and the retired calls throw. No state is kept here, so a service that appears or goes
 * away is noticed at the next call.
 */
#include "base/log.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/metadata/system_locale_provider.h"
#include "framework/foundation/tester/overlay_service.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"
#include "framework/services/game_kit/orlix.h"
#include "sdk/device.h"
#include "sdk/plugins.h"

// The facade's calls, each forwarded to a service.
namespace Vantorp::Brevix {
namespace {

using namespace Quorvel;
using namespace Quorvel::Advertisements;
using Attribution::IAttributionService;
using Privacy::ConsentType;

constexpr const char* ConfigExceptionMessage =
    "Configuration from Orlix is no longer supported. Use Core.Config instead.";
constexpr const char* NotImplementedMessage = "The method or operation is not implemented.";

// Without a controller the answer is false. A unit that is not ready is told to prepare and asked
// again, so one that becomes ready within `Prepare` already counts. Otherwise the caller gets
// false and can poll, and each such poll calls `Prepare` again. The placement goes only to
// `Prepare`: readiness belongs to the controller, not to the placement.
bool IsReadyOrPrepare(IAdUnitControllerBase* controller, const std::string& placement) {
    if (!controller) return false;
    if (!controller->IsReady()) controller->Prepare(placement);
    return controller->IsReady();
}

// Completes without asking when there is no consent service, so callers can await it either way.
base::Task<> AskFor(ConsentType types) {
    if (auto* consent = Core::GetService<Privacy::IConsentService>())
        co_await consent->AskForConsentAsync(types);
}

}  // namespace

// Tells the state of the core, not of the component: it can be true before `StartOrlix` has been
// called.
bool Orlix::InitializationComplete() {
    return Core::IsInitialized();
}

IAdvertisementsService* Orlix::AdService() {
    return Core::GetService<IAdvertisementsService>();
}

// Null without the advertisements service, as with the two getters below. Callers must test the
// result each time.
IInterstitialController* Orlix::InterstitialController() {
    return AdService() ? AdService()->GetInterstitialController() : nullptr;
}

IRewardedController* Orlix::RewardedController() {
    return AdService() ? AdService()->GetRewardedController() : nullptr;
}

IBannerController* Orlix::BannerController() {
    return AdService() ? AdService()->GetBannerController() : nullptr;
}

void Orlix::ShowRewarded(const std::string& placement) {
    if (auto* controller = RewardedController()) controller->Show(placement);
}

void Orlix::ShowInterstitial(const std::string& placement) {
    if (auto* controller = InterstitialController()) controller->Show(placement);
}

// The second argument changes nothing: true and false give the same answer.
bool Orlix::IsRewardedReady(const std::string& placement, bool /*withCP*/) {
    return IsReadyOrPrepare(RewardedController(), placement);
}

bool Orlix::IsInterstitialReady(const std::string& placement) {
    return IsReadyOrPrepare(InterstitialController(), placement);
}

void Orlix::ShowBanner(const std::string& placement) {
    if (auto* controller = BannerController()) controller->Show(placement);
}

void Orlix::HideBanner() {
    if (auto* controller = BannerController()) controller->Hide();
}

// The old call has no placement, so its own name is handed to `Prepare` in that position.
void Orlix::StartCachingInterstitial() {
    if (auto* controller = InterstitialController())
        controller->Prepare(std::string("StartCachingInterstitial"));
}

void Orlix::SetCustomUserId(const std::string& customUserId) {
    if (auto* attribution = Core::GetService<IAttributionService>())
        attribution->SetCustomUserId(customUserId);
}

// No attribution service gives true, `Unspecified` gives false, and any other status gives true.
// True therefore does not promise that `ConversionData()` is non-null.
bool Orlix::HasConversionData() {
    const auto* attribution = Core::GetService<IAttributionService>();
    return !attribution || attribution->ConversionDataStatus() != Attribution::ConversionStatus::Unspecified;
}

const sdk::Values* Orlix::ConversionData() {
    const auto* attribution = Core::GetService<IAttributionService>();
    return attribution ? attribution->ConversionData() : nullptr;
}

base::Task<> Orlix::ShowConsent() {
    return AskFor(ConsentType::All);
}

void Orlix::ShowIdfaPopupInReview() {
    const auto* advertisingId = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    // Only a cached `Denied` stops the question; every other status, including `Granted`, goes on
    // to `AskFor`.
    if (!advertisingId || advertisingId->GetCachedConsentStatus() == Privacy::ConsentStatus::Denied) return;
    const base::Task<> asking = AskFor(ConsentType::AdvertisingIdentifier);
    // The lambda holds its own copy of the task, because the local one ends with this method. An
    // exception is logged here and does not reach the caller.
    asking.WhenCompleted([asking] {
        if (asking.Exception()) base::LogError("Error while showing popup");
    });
}

void Orlix::ShowFPSCounter(float /*x*/, float /*y*/) {
    if (auto* overlay = Core::GetService<VazezaDID::IVazezaDIDService>()) overlay->ShowFPSCounter();
}

void Orlix::HideFPSCounter() {
    if (auto* overlay = Core::GetService<VazezaDID::IVazezaDIDService>()) overlay->HideFPSCounter();
}

// Comes from the system's locale, not from where the device is: a device set to "de-AT" gives "AT"
// in any country.
std::string Orlix::GetDeviceRegion() {
    return Metadata::SystemLocaleProvider::Current().RegionInfo.TwoLetterISORegionName;
}

// Opens the Android settings screen by its intent action. It asks the device directly, so it does
// not depend on a framework service.
void Orlix::ShowWifiSettings() {
    sdk::Get<sdk::IDevice>().StartActivity("android.settings.WIFI_SETTINGS");
}

// Throws whatever the key, so a game that still calls this has to move to the replacement that the
// message names.
std::string Orlix::GetParameter(const std::string&) {
    throw base::NotImplementedException(ConfigExceptionMessage);
}

std::string Orlix::GetLocalParameter(const std::string&) {
    throw base::NotImplementedException(ConfigExceptionMessage);
}

bool Orlix::IsRewardedShowed() {
    throw base::NotImplementedException("If you get this exception, please contact Tech");
}

void Orlix::ShowMoreGames() {
    throw base::NotImplementedException("Please use Advertisements");
}

void Orlix::TrackNoRewardedVideo(const std::string&) {
    throw base::NotImplementedException(NotImplementedMessage);
}

std::string Orlix::GetAppId() {
    throw base::NotImplementedException(NotImplementedMessage);
}

}  // namespace Vantorp::Brevix
