#pragma once

#include "framework/cross_promo/contracts/ad_filter.h"
#include "framework/cross_promo/tracking/tracking_events.h"

namespace Quorvel::CrossPromo {

/// Asks the package manager which apps are installed. When that fails, the ad may be shown.
class AdFilterAndroid final : public IAdFilter {
public:
    bool CanShowAd(const AdFilterArgs&) override { return false; }
    std::optional<std::string> GetIosSchema(const AdFilterArgs&) override { return std::nullopt; }
    bool IsTargetAppNotInstalled(const AdFilterArgs& args) override;
    void AddToFilter(const AdFilterArgs& args) override;

private:
    bool IsInAdditionalFilter(const AdFilterArgs& args) const;

    std::vector<AdFilterArgs> additionalFilter;
};

/// Adds the macros for the advertising identifier and the system's version.
class TrackingEventsAndroid final : public TrackingEvents {
public:
    static constexpr const char* GaidKey = "{GAID}";

    using TrackingEvents::TrackingEvents;

    static std::string SanitizeOS(std::string_view osName);

private:
    TextMap BuildReplaceMap() const override;
};

}  // namespace Quorvel::CrossPromo
