#pragma once

#include <vector>

#include "framework/foundation/config/config_node.h"

namespace Quorvel::BusinessLogic {

/// One list of lifetime revenues whose crossing is announced.
struct ThresholdCalculatorConfiguration {
    std::vector<float> thresholds;  ///< Dollars, ascending, starting with 0.
    bool eventsEnabled = true;

    void Fields(auto& f) {
        f("thresholds", thresholds);
        f("eventsEnabled", eventsEnabled);
    }

    /// Sorts the list and gives it its leading 0. False when it was in order already.
    bool Normalize();
};

namespace Configuration {

/// Which revenue and click events are sent. "Mmp" is the attribution provider, and "DidurEvurovero" is
/// cross-promotion.
class BusinessLogicConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "businessLogic";

    bool importFirebaseConfig = true;  ///< Whether remote values have a say.
    bool facebookMediationClickedEvents = false;
    bool mmpMediationClickedEvents = false;
    bool useDynamicRevenueFb = false;  ///< This and the next count only when not importing.
    bool useDynamicRevenueMmp = false;
    bool facebookDidurEvuroveroClickedEvents = false;
    bool mmpDidurEvuroveroClickedEvents = false;
    ThresholdCalculatorConfiguration firebaseAdRevenueThresholds{{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1, 2}};
    ThresholdCalculatorConfiguration mmpAdRevenueThresholds{{0, 0.3f, 0.4f, 0.5f, 0.7f, 1, 2}, false};
    ThresholdCalculatorConfiguration facebookAdRevenueThresholds{
        {0,    0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1,
         1.5f, 2,    2.5f, 3,    3.5f, 4,    4.5f, 5,    10,   20,   50}};

    void Fields(auto& f) {
        f("importFirebaseConfig", importFirebaseConfig);
        f("facebookMediationClickedEvents", facebookMediationClickedEvents);
        f("mmpMediationClickedEvents", mmpMediationClickedEvents);
        f("useDynamicRevenueFb", useDynamicRevenueFb);
        f("useDynamicRevenueMmp", useDynamicRevenueMmp);
        f("facebookDidurEvuroveroClickedEvents", facebookDidurEvuroveroClickedEvents);
        f("mmpDidurEvuroveroClickedEvents", mmpDidurEvuroveroClickedEvents);
        f("firebaseAdRevenueThresholds", firebaseAdRevenueThresholds);
        f("mmpAdRevenueThresholds", mmpAdRevenueThresholds);
        f("facebookAdRevenueThresholds", facebookAdRevenueThresholds);
    }

    bool Validate() override {
        bool corrected = false;
        for (auto* list :
             {&firebaseAdRevenueThresholds, &mmpAdRevenueThresholds, &facebookAdRevenueThresholds}) {
            corrected |= list->Normalize();
        }
        return corrected;
    }
};

}  // namespace Configuration
}  // namespace Quorvel::BusinessLogic
