/*
 * Holds the mediation settings as plain structs with defaults, which the config system reads
 * through their Fields methods. The SDK's start takes the keys, flags and first segment from the
 * node, and the providers later ask it for the segment that fits an ad's eCPM. The node keeps its
 * segments in descending order, because that lookup depends on it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/config/config_node.h"

namespace Quorvel::Advertisements::LevelPlay {

/// Read by build tooling only.
struct AdapterUseChoice {
    std::string adapterName;
    bool use = true;
    bool isRequired = false;
    bool isDefault = false;

    // Being a template, one list of names and members serves whatever visitor is passed in; a
    // member missing from the list stays unseen by it.
    void Fields(auto& f) {
        f("adapterName", adapterName);
        f("use", use);
        f("isRequired", isRequired);
        f("isDefault", isDefault);
    }
};

/// A band of players by the eCPM of their ads, up to a threshold.
struct DynamicSegment {
    std::string segmentName;
    // Thresholds are inclusive upper limits in eCPM, that is revenue per thousand impressions,
    // with one for each platform.
    double appleThreshold = 0;
    double androidThreshold = 0;

    void Fields(auto& f) {
        f("segmentName", segmentName);
        f("appleThreshold", appleThreshold);
        f("androidThreshold", androidThreshold);
    }
};

/// The mediation network's settings.
class LevelPlayConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "LevelPlayConfigNode";

    std::vector<AdapterUseChoice> appleAdapters;
    std::vector<AdapterUseChoice> androidAdapters;
    // Goes to the user journey service first and then to the SDK's Init.
    std::string appKey = "invalid";
    std::string adMobAppId = "invalid";
    // The segment set before the SDK starts; a provider with dynamic segmentation on may replace
    // it after a load.
    std::string segmentName = "istestwithbid";
    bool enableTestSuite = true;
    bool enableMediationLogs = false;
    std::string serviceId = "8xxjcF558";  ///< The network's id at the consent platform.
    bool shouldTrackNetworkState = true;
    // When false, the start switches the SDK to manual loading and the rewarded provider asks for
    // each load itself. The start reads this once but the provider at every load, so a change
    // after the start would make the two disagree.
    bool automaticRewardedLoading = true;
    bool interstitialDynamicSegmentation = false;
    bool rewardedDynamicSegmentation = false;
    /// Highest first.
    std::vector<DynamicSegment> dynamicSegments{
        {"HighestValuable", 300, 300}, {"HigherValuable", 130, 150}, {"HighValuable", 70, 90},
        {"Valuable", 50, 60},          {"LowValuable", 30, 30},      {"LowerValuable", 20, 20},
        {"LowestValuable", 0, 0},
    };

    static std::shared_ptr<LevelPlayConfigNode> Get();

    /// The lowest band at or above `ecpm`; null above the highest.
    const DynamicSegment* SegmentFor(double ecpm) const;
    // Sorts the segments in place, so a pointer obtained earlier from SegmentFor may then show
    // another band.
    bool Validate() override;

    void Fields(auto& f) {
        f("appleAdapters", appleAdapters);
        f("androidAdapters", androidAdapters);
        f("appKey", appKey);
        f("adMobAppId", adMobAppId);
        f("segmentName", segmentName);
        f("enableTestSuite", enableTestSuite);
        f("enableMediationLogs", enableMediationLogs);
        f("serviceId", serviceId);
        f("shouldTrackNetworkState", shouldTrackNetworkState);
        f("automaticRewardedLoading", automaticRewardedLoading);
        f("interstitialDynamicSegmentation", interstitialDynamicSegmentation);
        f("rewardedDynamicSegmentation", rewardedDynamicSegmentation);
        f("dynamicSegments", dynamicSegments);
    }
};

}  // namespace Quorvel::Advertisements::LevelPlay
