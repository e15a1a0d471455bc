#pragma once

#include <set>

#include "framework/ads/contracts/ad_impression_info.h"
#include "framework/services/business_logic/event_history.h"
#include "framework/services/business_logic/thresholds.h"
#include "framework/services/business_logic/tracking_support.h"

namespace Quorvel::BusinessLogic {

/// The record of an impression that did not come from the mediation provider.
Advertisements::AdImpressionInfo CustomAdImpressionInfo(Attribution::AdRevenueMediation mediation,
                                                        std::string placement, double revenue,
                                                        std::string adNetwork, std::string adFormat,
                                                        std::string adUnitId);

/// Reports each paid impression to analytics and attribution, adds it to the lifetime revenue and announces
/// the thresholds that this crosses.
class AdImpressionTracking : public base::Lifetime {
public:
    explicit AdImpressionTracking(std::shared_ptr<Configuration::BusinessLogicConfigNode> section);

    EventHistory eventHistory{"AdImpressionTracking"};

    /// Safe from any thread. The record need not outlive the call.
    void TrackAdImpression(const Advertisements::IAdImpressionInfo& impressionData);
    /// `config` is null when there are no remote values.
    void SetConfiguration(const Configuration::BusinessLogicConfigNode& section,
                          const Firebase::RemoteValues* config);

    /// Whether this installation's source may send threshold events there.
    bool IsFbWhitelisted() const { return facebookSources.Admits("IsFbWhitelisted"); }
    bool IsMmpWhitelisted() const { return mmpSources.Admits("IsMmpWhitelisted"); }

private:
    static constexpr double DefaultDynamicThreshold = 0.05;

    /// With an empty white list, all pass that are not on the black one.
    struct SourceFilter {
        std::set<std::string> whitelist;
        std::set<std::string> blacklist;

        bool Admits(const char* operation) const;
    };

    void AddRevenue(double revenue);
    void SendAnalyticsThreshold(float threshold);
    void SendAttributionThreshold(float threshold);
    void SendSocialThreshold(float threshold);
    void CheckDynamicRevenue();
    void ImportDynamicSettings(const Firebase::RemoteValues& config);
    void SendToAttribution(const std::string& name, const std::string& historyText);
    void SendToSocial(const std::string& name);

    std::shared_ptr<Configuration::BusinessLogicConfigNode> configNode;
    const EventSinks sinks;
    LifetimeRevenue lifetimeRevenue{"ZQ_LIFETIME_REVENUE"};
    ThresholdCalculator analyticsThresholds{lifetimeRevenue, configNode->firebaseAdRevenueThresholds};
    ThresholdCalculator attributionThresholds{lifetimeRevenue, configNode->mmpAdRevenueThresholds};
    ThresholdCalculator socialThresholds{lifetimeRevenue, configNode->facebookAdRevenueThresholds};
    SourceFilter mmpSources;
    SourceFilter facebookSources;

    bool dynamicAdRevenueFacebook = false;
    bool dynamicAdRevenueMmp = false;
    double dynamicAdRevenueThreshold = DefaultDynamicThreshold;
    bool dynamicAdRevenueReached = lifetimeRevenue.Revenue() >= DefaultDynamicThreshold;
};

}  // namespace Quorvel::BusinessLogic
