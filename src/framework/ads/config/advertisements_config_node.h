#pragma once

#include <vector>

#include "framework/ads/contracts/ad_result.h"
#include "framework/foundation/config/config_node.h"

namespace Quorvel::Advertisements {
namespace Configuration {

/// Which selector one ad unit uses, and whether the unit prepares by itself.
struct AdvertisementsAdUnitConfiguration {
    std::string adUnitName;
    std::string adUnitResultType;  ///< The simple name of the unit's result type.
    std::string selectorType = "Quorvel.Advertisements.Selectors.PatternSelector`1";
    bool autoPrepare = true;  ///< At the start; it implies the next two.
    bool autoPrepareOnFinished = true;
    bool autoRetryOnPrepareFailed = true;

    bool AutoPrepareOnFinished() const { return autoPrepare || autoPrepareOnFinished; }
    bool AutoPrepareOnPrepareFailed() const { return autoPrepare || autoRetryOnPrepareFailed; }

    void Fields(auto& f) {
        f("adUnitName", adUnitName);
        f("adUnitResultType", adUnitResultType);
        f("selectorType", selectorType);
        f("autoPrepare", autoPrepare);
        f("autoPrepareOnFinished", autoPrepareOnFinished);
        f("autoRetryOnPrepareFailed", autoRetryOnPrepareFailed);
    }
};

class AdvertisementsConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "AdvertisementsConfigNode";
    static constexpr const char* FallbackSelector = "Quorvel.Advertisements.Selectors.FirstReadySelector`1";

    std::vector<AdvertisementsAdUnitConfiguration> adUnitConfigs;
    int bannerRefreshTimeMs = 25'000;
    int timeoutPrepareAfterMs = 10'000;
    bool useDummyProvidersOnDevice = false;
    bool destroyBannersOnFocusLost = false;
    bool debugProviderStateChanges = false;

    /// Adds an entry for each unit that lacks one and renews old selector names, once.
    void InitializeTypes();
    /// The defaults for a unit without an entry.
    AdvertisementsAdUnitConfiguration GetConfigForAdUnit(const AdUnitType& unit) const;
    /// The name of a registered selector, or else the fallback's. Throws for a unit without an entry or a
    /// selector.
    std::string GetSelectorTypeForAdUnit(const AdUnitType& unit) const;

    void OnDeserialization() override { InitializeTypes(); }

    void Fields(auto& f) {
        f("adUnitConfigs", adUnitConfigs);
        f("bannerRefreshTimeMs", bannerRefreshTimeMs);
        f("timeoutPrepareAfterMs", timeoutPrepareAfterMs);
        f("useDummyProvidersOnDevice", useDummyProvidersOnDevice);
        f("destroyBannersOnFocusLost", destroyBannersOnFocusLost);
        f("debugProviderStateChanges", debugProviderStateChanges);
    }

private:
    const AdvertisementsAdUnitConfiguration* FindEntry(const AdUnitType& unit) const;

    bool initializeTypesRun = false;
};

}  // namespace Configuration

namespace AdvertisementsExtensions {

/// Read at first use and kept for the run.
Configuration::AdvertisementsConfigNode& ConfigNode();

}  // namespace AdvertisementsExtensions
}  // namespace Quorvel::Advertisements
