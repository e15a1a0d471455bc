#pragma once

#include "framework/services/business_logic/business_logic_config_node.h"
#include "framework/services/business_logic/event_history.h"
#include "framework/services/business_logic/tracking_support.h"

namespace Quorvel::BusinessLogic {

inline constexpr const char* RewardedAdType = "rewarded";
inline constexpr const char* InterstitialAdType = "interstitial";
inline constexpr const char* BannerAdType = "banner";

/// Reports what happens to ads, and where the installation came from. Main thread only.
class BasicAnalyticsTracking {
public:
    /// Reports a device that is no tablet, once for an installation.
    explicit BasicAnalyticsTracking(const Configuration::BusinessLogicConfigNode& configNode);

    EventHistory eventHistory{"BasicAnalyticsTracking"};

    /// `remoteConfig` is null when there are no remote values.
    void SetConfiguration(const Configuration::BusinessLogicConfigNode& configNode,
                          const Firebase::RemoteValues* remoteConfig);

    void ConversionDataReceived(const sdk::Values* conversionData);
    void ConversionDataFail(const std::string& error);

    void TrackAdDisplay(const std::string& adType, const std::string& placement);
    void TrackAdFill(const std::string& adType);
    void TrackAdFail(const std::string& adType, const std::string& placement);
    /// `isDidurEvurovero` marks a cross-promotion ad.
    void TrackAdClick(bool isDidurEvurovero);

private:
    /// Where one kind of click is reported.
    struct ClickSwitches {
        bool facebook = false;
        bool mmp = false;
    };

    void SetUserProperty(const std::string& name, const std::string& value) const;
    void TrackPlacedEvent(const std::string& name, const std::string& adType, const std::string& placement);

    const EventSinks sinks;
    ClickSwitches mediationClicks;
    ClickSwitches crossPromoClicks;
};

}  // namespace Quorvel::BusinessLogic
