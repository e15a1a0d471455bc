#pragma once

#include "framework/ads/contracts/ad_controller.h"
#include "framework/foundation/service/service_info.h"
#include "framework/services/business_logic/ad_impression_tracking.h"
#include "framework/services/business_logic/basic_analytics_tracking.h"

namespace sdk {
struct InWorldImpression;
}

namespace Quorvel::BusinessLogic {

/// Joins the advertisements to analytics, attribution and the social SDK.
class IBusinessLogicService : public virtual ICoreService {
public:
    /// For an impression that did not come through the advertisements service. Safe from any thread.
    virtual void TrackCustomAdImpression(const Advertisements::IAdImpressionInfo& adImpressionInfo) = 0;
};

/// Feeds its two trackers with impressions, ad events, conversion data and remote values.
class BusinessLogicService final : public CoreService, public IBusinessLogicService {
public:
    static ServiceInfo Info();

    void TrackCustomAdImpression(const Advertisements::IAdImpressionInfo& adImpressionInfo) override;

    /// These throw before the service has started.
    AdImpressionTracking& ImpressionTracking() { return adImpressionTracking.value(); }
    BasicAnalyticsTracking& AnalyticsTracking() { return basicAnalyticsTracking.value(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    void FollowRemoteConfig();
    void ApplyConfiguration();
    void FollowConversionData();
    void FollowAdvertisements();
    template <class Result>
    void FollowShows(Advertisements::IAdUnitController<Result>& controller, const char* adType,
                     base::Lifetime& awaitingClick);
    void TrackClick(const Advertisements::IAdUnitControllerBase& controller, const std::string& handlerName);
    void GadsmeImpression(const sdk::InWorldImpression& impression);

    std::shared_ptr<Configuration::BusinessLogicConfigNode> configNode;
    std::optional<AdImpressionTracking> adImpressionTracking;
    std::optional<BasicAnalyticsTracking> basicAnalyticsTracking;
    const Firebase::RemoteValues* remoteConfig = nullptr;  ///< Null until a fetch has succeeded.
    Attribution::AdRevenueMediation inWorldMediation = Attribution::AdRevenueMediation::Custom;

    base::Lifetime running;
    base::Lifetime awaitingInterstitialClick;
    base::Lifetime awaitingRewardedClick;
};

}  // namespace Quorvel::BusinessLogic
