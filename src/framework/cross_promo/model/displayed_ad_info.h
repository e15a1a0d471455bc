#pragma once

#include <memory>
#include <set>

#include "framework/cross_promo/model/waterfall_entry.h"

namespace Quorvel::CrossPromo {

struct AdData;
class ITrackingEvents;

/// The promoted app behind one ad object. A copy has flags of its own, and shares the tracking events, the
/// clicked split apps and the queued ad.
struct DisplayedAdInfo : PromotedApp {
    /// The tracking events are the first kind registered, if any.
    static DisplayedAdInfo FromAdData(std::shared_ptr<const AdData> adData, std::string placement);

    std::string placementIdentifier;  ///< As asked for, whichever queue served.
    std::string promotedAppId;
    std::string promotedAppName;
    Urls clickTrackingUrls;
    Urls impressionTrackingUrls;
    std::shared_ptr<ITrackingEvents> trackingEvents;
    bool alreadyClicked = false;
    bool alreadyImpressed = false;
    std::shared_ptr<std::set<std::string>> alreadyClickedSplit = std::make_shared<std::set<std::string>>();
    std::string schemaUri;
    bool isInstalled = false;
    bool isSplitAd = false;
    bool isMoreGames = false;
    std::shared_ptr<const AdData> adData;

    /// The addresses to call, finished by the tracking events when there are any.
    Urls Clicks() const;
    Urls Impressions() const;
    /// Without tracking events these two change nothing.
    Urls ProcessUrls(const Urls& urls) const;
    void AddTrackingParam(const std::string& key, const std::string& value) const;

    std::string ToString() const;
};

using IAdInfo = DisplayedAdInfo;

}  // namespace Quorvel::CrossPromo
