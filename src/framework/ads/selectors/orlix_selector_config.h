#pragma once

#include "base/enum.h"
#include "base/lifetime.h"
#include "framework/ads/contracts/ad_result.h"
#include "framework/foundation/config/config_node.h"
#include "sdk/value.h"

namespace Quorvel::Advertisements::Selectors {

BOOST_DEFINE_ENUM_CLASS(CrossPromoAdMode, Disabled, NoFillOnly, Interval)

/// How one ad unit shares its shows between mediation and cross-promotion.
struct OrlixSelectorAdUnitConfig {
    /// Values of `cpAdInterval`. From 2 on, every so-manyth ad is a cross-promotion.
    static constexpr int MediationOnly = -1;
    static constexpr int NoFillOnly = 0;
    static constexpr int CrossPromoOnly = 1;
    /// Cross-promotion may come before the first mediation impression.
    static constexpr bool CrossPromoPossibleFirst = true;

    int mediationTimeout = 15'000;  ///< Milliseconds, for each prepare.
    int retryCount = 3;
    int cpAdInterval = NoFillOnly;
    int crossPromoMaxNumber = 0;  ///< In one run; below 1 is no limit.
    double revenueThreshold = 0;  ///< The eCPM under which a mediation ad gives way.
    CrossPromoAdMode crossPromoAdMode = CrossPromoAdMode::NoFillOnly;

    void Fields(auto& f) {
        f("mediationTimeout", mediationTimeout);
        f("retryCount", retryCount);
        f("cpAdInterval", cpAdInterval);
        f("crossPromoMaxNumber", crossPromoMaxNumber);
        f("revenueThreshold", revenueThreshold);
        f("crossPromoAdMode", crossPromoAdMode);
    }
};

class OrlixSelectorConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "OrlixSelectorConfigNode";
    using Policy = std::shared_ptr<OrlixSelectorAdUnitConfig>;

    bool importFirebaseConfig = true;
    int firebaseConfigWaitTimeoutMs = 10'000;
    Policy interstitialConfiguration;
    Policy rewardedVideoConfiguration;
    Policy bannerConfiguration;
    int waitBeforeRetry = 100;  ///< Milliseconds between two cycles of a selection.

    /// Null when the unit has none.
    Policy PolicyOf(const AdUnitType& unit) const;

    void Fields(auto& f) {
        f("importFirebaseConfig", importFirebaseConfig);
        f("firebaseConfigWaitTimeoutMs", firebaseConfigWaitTimeoutMs);
        f("interstitialConfiguration", interstitialConfiguration);
        f("rewardedVideoConfiguration", rewardedVideoConfiguration);
        f("bannerConfiguration", bannerConfiguration);
        f("waitBeforeRetry", waitBeforeRetry);
    }
};

/// Fetches the remote keys of one unit, once, and writes them into its policy.
class OrlixFirebaseConfigurationImporter : public base::Lifetime {
public:
    explicit OrlixFirebaseConfigurationImporter(AdUnitType unit) : unit(std::move(unit)) {}

    void ImportConfig(const OrlixSelectorConfigNode& section);
    bool IsWaitingForFirebaseConfig() const { return isWaitingForFirebaseConfig; }

private:
    void GetConfiguration(const sdk::Texts& remote);

    AdUnitType unit;
    OrlixSelectorConfigNode::Policy adUnitConfig;
    bool isWaitingForFirebaseConfig = false;
};

}  // namespace Quorvel::Advertisements::Selectors
