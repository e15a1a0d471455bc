/*
 * Sets up the attribution SDK, starts it once the consents are known and keeps what it delivers.
 * `OnInitialize` hooks the service to a shared listener before it initialises the SDK, and
 * `StartAttributionProvider` either starts the SDK or subscribes to consent changes and tries
 * again. Callbacks come back through the listener, update the status and the stored data and then
 * raise the public events. The listener, the delivered data and the started flag live in
 * `ProviderState`, so a later service object picks them up and doesn't start the SDK again.
 */
#include "framework/services/attribution/apps_flyer_service.h"

#include "base/utf8.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/attribution/apps_flyer_listener.h"
#include "framework/services/consent/consent_service_interface.h"
#include "framework/services/messaging/messaging_service_interface.h"
#include "sdk/plugins.h"

namespace Quorvel::Attribution::AppsFlyer {
namespace {

using namespace Privacy;

constexpr const char* ClassName = "AppsFlyerService";

/// What every service object of one run shares.
struct ProviderState {
    // Created by the first initialisation and reused after that, because the SDK was given a
    // reference to it.
    engine::Ref<AppsFlyerListener> listener;
    std::optional<sdk::Values> conversionData;
    std::optional<sdk::Values> deepLinkData;
    // Stops a second start in the same run, even from a new service object whose own
    // `isAttributionProviderStarted` is still false.
    bool isStarted = false;
};

ProviderState& Provider() {
    return base::Static<ProviderState>();
}

sdk::IAttributionSdk& Sdk() {
    return sdk::Get<sdk::IAttributionSdk>();
}

// Tells whether the user's choice is known, not whether it was a yes: a refusal passes too.
// `Unavailable` is logged but doesn't hold back the start; only a missing request or the status
// `Unknown` does.
bool HasRequiredConsents(const IConsentService& consent) {
    if (!consent.DidAskForConsent(ConsentType::All)) return false;
    const ConsentStatus status = consent.AdvertisingIdentifierStatus();
    if (status == ConsentStatus::Unavailable) {
        Log::WarningFormat(
            "{0} :: {1} :: Advertising ID Consent Status Unavailable. Check Consent Service configuration "
            "AppsFlyer required Advertising Id consent for proper working.",
            ClassName, "HasRequiredConsents");
    }
    return status != ConsentStatus::Unknown;
}

// Gives no value for a mediation without a counterpart in the SDK, such as `Other`, and
// `LogAdRevenue` then drops the report with a warning.
std::optional<sdk::MediationNetwork> NetworkOf(AdRevenueMediation mediation) {
    switch (mediation) {
        case AdRevenueMediation::EngineLevelPlay: return sdk::MediationNetwork::IronSource;
        case AdRevenueMediation::AppLovinMax: return sdk::MediationNetwork::ApplovinMax;
        case AdRevenueMediation::Custom: return sdk::MediationNetwork::Custom;
        case AdRevenueMediation::Direct: return sdk::MediationNetwork::DirectMonetization;
        default: return std::nullopt;
    }
}

}  // namespace

// The link ID matters only when user invites are on. Its length is counted in UTF-16 units: "AbC1"
// gives 4 and goes on to the base check, while "AbC12" gives 5 and fails, as does an empty ID.
bool Configuration::AppsFlyerConfigNode::IsValid() const {
    constexpr std::size_t OneLinkIdLength = 4;
    if (!userInviteAttribution || base::Utf16Length(oneLinkId) == OneLinkIdLength)
        return ConfigNode::IsValid();
    Log::WarningFormat(
        "{0} :: {1} :: one link ID {2}", "AppsFlyerConfigNode", "IsValid",
        oneLinkId.empty() ? "is empty." : "didn't contain the correct format, and should have 4 characters.");
    return false;
}

ServiceInfo AppsFlyerService::Info() {
    // Services under `required` can be relied on, so `OnInitialize` uses the metadata service
    // without a null check. Those under `after` affect the order only and may be absent, which is
    // why analytics and messaging are checked at each use.
    return {.identity = typeid(IAttributionService),
            .required = Services<IConsentService, AdvertisingId::IAdvertisingIdService,
                                 Metadata::IApplicationMetadataService>(),
            .after = Services<Firebase::IFirebaseService, Firebase::IFirebaseMessagingService>(),
            .failsStartUp = true};
}

void AppsFlyerService::OnInitialize() {
    configNode = Core::Config().GetConfigNode<Configuration::AppsFlyerConfigNode>();
    engine::Ref<AppsFlyerListener>& listener = Provider().listener;
    if (!listener) listener = engine::CreateNode("AppsFlyerListener").Add<AppsFlyerListener>();
    // Subscribing comes before `InitSdk`, so that a callback raised during initialisation already
    // finds its handlers.
    listener->ConversionDataSuccess.Subscribe(this, &AppsFlyerService::OnConversionDataSuccess);
    listener->ConversionDataFail.Subscribe(this, &AppsFlyerService::OnConversionDataFail);
    listener->DeepLinkReceived.Subscribe(this, &AppsFlyerService::OnDeepLink);

    const auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    Sdk().InitSdk(configNode->devKey, metadata->StoreApplicationIdentifier(), *listener);
    Sdk().SubscribeForDeepLink();
    Sdk().SetIsDebug(configNode->debugMode);
    Sdk().EnableTcfDataCollection(true);
    // Comes last because the start needs an initialised SDK with its debug and data collection
    // settings in place.
    if (configNode->startAutomatically && !configNode->startRequiresCustomUserId) StartAttributionProvider();
}

void AppsFlyerService::OnDeinitialize() {
    // Drops a pending consent subscription, whose handler would otherwise call into a stopped
    // service.
    waitingForConsent.RenewLifetime();
    const engine::Ref<AppsFlyerListener> listener = Provider().listener;
    if (!listener) return;
    // The listener lives on after this object, so it must not keep handlers that point here.
    listener->ConversionDataSuccess.Unsubscribe(this);
    listener->ConversionDataFail.Unsubscribe(this);
    listener->DeepLinkReceived.Unsubscribe(this);
}

// May be called repeatedly. It does nothing once the provider has started in this run, and while
// consents are missing it leaves exactly one subscription behind.
void AppsFlyerService::StartAttributionProvider() {
    // Ends the subscription of an earlier attempt. Without this, each failed attempt would add
    // another handler for the same consent change.
    waitingForConsent.RenewLifetime();
    auto* consent = Core::GetService<IConsentService>();
    if (Provider().isStarted || !consent) return;
    if (!HasRequiredConsents(*consent)) {
        // Any consent change runs the whole method again, which subscribes anew if the consents
        // are still incomplete.
        consent->ConsentChanged.Subscribe(&waitingForConsent,
                                          [this](ConsentType) { StartAttributionProvider(); });
        return;
    }
    Log::InfoFormat("{0} :: {1}", ClassName, "StartAttributionProvider");
    Provider().isStarted = true;
    // A custom ID that was set earlier must not be overwritten, and when one is required the app
    // instance ID is no substitute for it.
    if (!hasCustomUserId && !configNode->startRequiresCustomUserId) UseAppInstanceIdAsUserId();
    isAttributionProviderStarted = true;
    // The user ID and the invite link are handed over before `StartSdk`, so they are in place when
    // the SDK starts.
    SetUserInviteAttribution();
    Sdk().StartSdk();
    TrackUninstalls();
    // Raised last, so that handlers see `IsAttributionProviderStarted` as true and the SDK as
    // running.
    AttributionProviderStarted.Raise();
}

void AppsFlyerService::UseAppInstanceIdAsUserId() const {
    const auto* analytics = Core::GetService<Firebase::IFirebaseService>();
    // The ID is empty until analytics has reported it. The start doesn't wait for that and goes
    // ahead without a user ID from here.
    if (analytics && !analytics->AppInstanceId().empty()) Sdk().SetCustomerUserId(analytics->AppInstanceId());
}

void AppsFlyerService::SetUserInviteAttribution() const {
    if (!configNode->userInviteAttribution || configNode->oneLinkId.empty()) return;
    Log::InfoFormat("{0} :: {1} :: {2}", ClassName, "SetUserInviteAttribution", configNode->oneLinkId);
    Sdk().SetAppInviteOneLinkId(configNode->oneLinkId);
}

void AppsFlyerService::TrackUninstalls() {
    auto* messaging = Core::GetService<Firebase::IFirebaseMessagingService>();
    if (!messaging) return;
    // A token that is already known is sent at once; otherwise the subscription below forwards it
    // when it arrives.
    if (messaging->PushToken()) return Sdk().UpdateServerUninstallToken(*messaging->PushToken());
    messaging->TokenReceived.Subscribe(
        this, [](const std::string& token) { Sdk().UpdateServerUninstallToken(token); });
}

void AppsFlyerService::SetCustomUserId(const std::string& customUserId) {
    // Set before the possible start below, which reads it to decide whether the app instance ID
    // should be used.
    hasCustomUserId = true;
    Sdk().SetCustomerUserId(customUserId);
    // With `startAutomatically` off, the ID is only stored in the SDK and the caller has to start
    // the provider.
    if (configNode->startAutomatically && configNode->startRequiresCustomUserId) StartAttributionProvider();
}

std::string AppsFlyerService::UniqueDeviceId() const {
    return Sdk().GetDeviceId();
}

// The pointer leads into the shared state, so a later delivery replaces the values behind it. It
// can be non-null while this object's status is still `Unspecified`, if an earlier service object
// received the data.
const sdk::Values* AppsFlyerService::ConversionData() const {
    return Provider().conversionData ? &*Provider().conversionData : nullptr;
}

const sdk::Values* AppsFlyerService::DeepLinkData() const {
    return Provider().deepLinkData ? &*Provider().deepLinkData : nullptr;
}

void AppsFlyerService::SendEvent(const std::string& eventName, const sdk::Texts& parameters) {
    Sdk().SendEvent(eventName, parameters);
}

void AppsFlyerService::LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation,
                                    double revenue, const std::string& revenueCurrency,
                                    const sdk::Texts& revenueParameters) {
    if (const auto network = NetworkOf(mediation)) {
        Sdk().LogAdRevenue({monetizationNetwork, *network, revenueCurrency, revenue}, revenueParameters);
    } else {
        Log::WarningFormat("{0} :: {1} :: AppsFlyer will not log ad revenue for mediation type other.",
                           ClassName, "LogAdRevenue");
    }
}

void AppsFlyerService::SetAdditionalData(const sdk::Texts& additionalData) {
    if (additionalData.empty()) {
        return Log::WarningFormat("{0} :: {1} :: Additional data is empty.", ClassName, "SetAdditionalData");
    }
    Sdk().SetAdditionalData(additionalData);
}

void AppsFlyerService::OnConversionDataSuccess(const std::string& conversionData) {
    Log::InfoFormat("{0} :: {1} :: conversionData={2}", ClassName, "OnConversionDataSuccess", conversionData);
    std::optional<sdk::Values>& stored = Provider().conversionData;
    try {
        // If parsing throws, the assignment doesn't happen and the data of an earlier delivery
        // stays in place.
        stored = Sdk().CallbackStringToDictionary(conversionData);
    } catch (const std::exception& error) {
        Log::WarningFormat("{0} :: {1} :: Exception while parsing conversion data={2}", ClassName,
                           "OnConversionDataSuccess", error.what());
        // Unreadable data counts as a failure only when nothing was stored before. Otherwise the
        // earlier data is announced again as received, and `*stored` below is sure to hold a
        // value.
        if (!stored) return FailConversion(error.what());
    }
    conversionDataStatus = ConversionStatus::Received;
    ConversionDataReceived.Raise(*stored);
}

void AppsFlyerService::OnConversionDataFail(const std::string& error) {
    Log::InfoFormat("{0} :: {1} :: error={2}", ClassName, "OnConversionDataFail", error);
    FailConversion(error);
}

void AppsFlyerService::FailConversion(const std::string& error) {
    conversionDataStatus = ConversionStatus::Failed;
    ConversionDataFailed.Raise(error);
}

void AppsFlyerService::OnDeepLink(const sdk::DeepLink& link) {
    if (link.status == sdk::DeepLinkOutcome::FOUND) {
        deepLinkDataStatus = DeepLinkStatus::Found;
        // `emplace` returns the stored copy, so handlers get a reference to the shared data and
        // not to the SDK's own link.
        DeepLinkDataReceived.Raise(Provider().deepLinkData.emplace(link.data));
    } else if (link.status == sdk::DeepLinkOutcome::NOT_FOUND) {
        // Data from an earlier link is kept here and in the error case, so `DeepLinkData` can be
        // non-null with either status.
        deepLinkDataStatus = DeepLinkStatus::NotFound;
        DeepLinkDataFailed.Raise("Deep link not found");
    } else {
        deepLinkDataStatus = DeepLinkStatus::Error;
        DeepLinkDataFailed.Raise("Deep link Error:  " + base::EnumName(link.error));
    }
}

}  // namespace Quorvel::Attribution::AppsFlyer
