/*
 * Builds the two trackers at start-up, then connects them to remote values, conversion data, ad
 * controllers and in-world ads. Impressions go through `TrackCustomAdImpression`, while shows and
 * clicks go to the analytics tracker. Lasting subscriptions hang on `running`; the clicks of
 * interstitial and rewarded ads hang on lifetimes of their own. Renewing a lifetime is how its
 * subscriptions are dropped, after a click as well as at the stop.
 */
#include "framework/services/business_logic/business_logic_service.h"

#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/module_info/core_module_info.h"
#include "sdk/in_world_ads.h"
#include "sdk/plugins.h"

namespace Quorvel::BusinessLogic {
namespace {

using namespace Advertisements;
using Attribution::AdRevenueMediation;
using Attribution::ConversionStatus;

constexpr const char* ClassName = "BusinessLogicService";

}  // namespace

ServiceInfo BusinessLogicService::Info() {
    // Start-up reads the conversion status, the remote values and the ad controllers straight
    // away, so the services that own them are named as coming first.
    return {.identity = typeid(IBusinessLogicService),
            .after = Services<Attribution::IAttributionService, Facebook::IFacebookService,
                              Firebase::IFirebaseRemoteConfigService, IAdvertisementsService>(),
            .failsStartUp = true};
}

void BusinessLogicService::TrackCustomAdImpression(const IAdImpressionInfo& adImpressionInfo) {
    ImpressionTracking().TrackAdImpression(adImpressionInfo);
}

void BusinessLogicService::OnInitialize() {
    configNode = Core::Config().GetConfigNode<Configuration::BusinessLogicConfigNode>();
    // Both trackers must exist before the Follow methods run: those reach them through accessors
    // that throw while the optional is empty, and some report at once.
    adImpressionTracking.emplace(configNode);
    basicAnalyticsTracking.emplace(*configNode);
    inWorldMediation = ModuleInfo::CoreModuleInfo::HasKey("ironsource") ? AdRevenueMediation::EngineLevelPlay
                                                                        : AdRevenueMediation::AppLovinMax;
    FollowRemoteConfig();
    FollowConversionData();
    FollowAdvertisements();
    if (auto* inWorldAds = sdk::Find<sdk::IInWorldAds>()) {
        inWorldAds->Impression.Subscribe(&running,
                                         [this](const auto& impression) { GadsmeImpression(impression); });
    }
}

// The trackers themselves are not reset, so their accessors and histories still work after the
// stop.
void BusinessLogicService::OnDeinitialize() {
    for (base::Lifetime* subscriptions : {&running, &awaitingInterstitialClick, &awaitingRewardedClick}) {
        subscriptions->RenewLifetime();
    }
}

void BusinessLogicService::FollowRemoteConfig() {
    if (!configNode->importFirebaseConfig) return ApplyConfiguration();
    auto* service = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!service) return;
    service->FetchRemoteConfig(
        [this](const Firebase::RemoteValues& values) {
            // The address is kept, not a copy, so the table has to stay in place after this
            // callback. Later updates are read through the same pointer.
            remoteConfig = &values;
            ApplyConfiguration();
        },
        [this] { ApplyConfiguration(); });
    service->RemoteConfigUpdated().Subscribe(&running, [this](const auto&...) { ApplyConfiguration(); });
}

void BusinessLogicService::ApplyConfiguration() {
    ImpressionTracking().SetConfiguration(*configNode, remoteConfig);
    AnalyticsTracking().SetConfiguration(*configNode, remoteConfig);
}

void BusinessLogicService::FollowConversionData() {
    auto* attribution = Core::GetService<Attribution::IAttributionService>();
    if (!attribution) return;
    BasicAnalyticsTracking& tracking = AnalyticsTracking();
    // Conversion data may have been settled before this service started, and the events below
    // would not tell of that. The status is therefore handled here first; one that matches no case
    // reports nothing and waits for the events.
    switch (attribution->ConversionDataStatus()) {
        case ConversionStatus::Received:
            tracking.ConversionDataReceived(attribution->ConversionData());
            break;
        case ConversionStatus::Failed:
            tracking.ConversionDataFail("Error conversion status have status failed.");
            break;
        case ConversionStatus::Unspecified:
            tracking.ConversionDataFail("Unexpected conversion status encountered.");
            break;
    }
    attribution->ConversionDataReceived.Subscribe(
        &running, [&tracking](const sdk::Values& data) { tracking.ConversionDataReceived(&data); });
    attribution->ConversionDataFailed.Subscribe(
        &running, [&tracking](const std::string& error) { tracking.ConversionDataFail(error); });
}

void BusinessLogicService::FollowAdvertisements() {
    auto* ads = Core::GetService<IAdvertisementsService>();
    if (!ads) return;
    ads->AdImpression.Subscribe(&running,
                                [this](const IAdImpressionInfo& info) { TrackCustomAdImpression(info); });
    if (IInterstitialController* interstitial = ads->GetInterstitialController()) {
        FollowShows(*interstitial, InterstitialAdType, awaitingInterstitialClick);
    }
    if (IRewardedController* rewarded = ads->GetRewardedController()) {
        FollowShows(*rewarded, RewardedAdType, awaitingRewardedClick);
        rewarded->Ready.Subscribe(&running, [this] { AnalyticsTracking().TrackAdFill(RewardedAdType); });
    }
    if (IBannerController* banner = ads->GetBannerController()) {
        // A banner has no show to wait for, so its clicks are followed for the whole run and each
        // one counts.
        banner->Clicked.Subscribe(&running, [this, banner] { TrackClick(*banner, "BannerClicked"); });
    }
}

template <class Result>
void BusinessLogicService::FollowShows(IAdUnitController<Result>& controller, const char* adType,
                                       base::Lifetime& awaitingClick) {
    // Handlers run long after this method returns, so they copy `unit`. `adType` is copied as a
    // bare pointer and must point to text that lasts, as the ad type constants do.
    const std::string unit(Result::AdUnitName);
    // Only a show's first click counts.
    const auto onClicked = [this, &controller, &awaitingClick, unit] {
        // Drops the click subscription made by `WillShow`, so a second click in the same show
        // finds no handler.
        awaitingClick.RenewLifetime();
        TrackClick(controller, unit + "Clicked");
    };
    controller.WillShow.Subscribe(&running, [&controller, &awaitingClick, unit, onClicked] {
        Log::InfoFormat("{0} :: {1}", ClassName, unit + "WillShow");
        controller.Clicked.Subscribe(&awaitingClick, onClicked);
    });
    controller.Finished.Subscribe(&running, [this, &awaitingClick, unit, adType](const Result& result) {
        Log::InfoFormat("{0} :: {1}", ClassName, unit + "Finished");
        // Ends the wait when a show closes without a click; otherwise the next `WillShow` would
        // add a second handler and one click would be counted twice.
        awaitingClick.RenewLifetime();
        if (result.WasSuccess) {
            AnalyticsTracking().TrackAdDisplay(adType, result.Placement);
        } else {
            AnalyticsTracking().TrackAdFail(adType, result.Placement);
        }
    });
}

void BusinessLogicService::TrackClick(const IAdUnitControllerBase& controller,
                                      const std::string& handlerName) {
    const ProviderPtr provider = controller.CurrentProvider();
    // Without a current provider the click counts as a mediation click, not as cross-promotion.
    AnalyticsTracking().TrackAdClick(provider && provider->IsCrossPromo());
    Log::InfoFormat("{0} :: {1} :: Current Provider Type => {2}", ClassName, handlerName,
                    provider ? provider->ClassName() : "");
}

void BusinessLogicService::GadsmeImpression(const sdk::InWorldImpression& impression) {
    constexpr const char* Network = "gadsme";
    // In-world ads are not among the controllers followed above, so the impression is wrapped here
    // and joins the common path under the mediation chosen at start-up.
    TrackCustomAdImpression(CustomAdImpressionInfo(inWorldMediation, impression.placementId,
                                                   impression.netRevenue, Network, Network, Network));
}

}  // namespace Quorvel::BusinessLogic
