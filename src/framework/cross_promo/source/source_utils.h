#pragma once

#include "framework/cross_promo/model/ad_unit.h"
#include "framework/cross_promo/source/messages.h"

namespace Quorvel::CrossPromo::WaterfallSource {

/// The store that this copy came from: "android", "amazon", "samsung" or "ios".
std::string GetPlatformID();
std::vector<std::string> GetSupportedClickTargets();
/// The package of that store.
std::string GetVendorBundleId();

/// The server's name of a unit.
std::string GetAdUnitTypeString(AdUnit adUnit);
/// The first with the unit's name; null when there is none.
const CrossPromoQueue* GetQueueForAdUnit(const CrossPromoWaterfallResponse& response, AdUnit adUnit);
Asset CreateFromQueueModel(const QueueAsset& asset);
/// The first of that format, in any letter case; null when there is none.
const QueueAsset* GetFromAssets(const std::vector<QueueAsset>& assets, std::string_view format);

struct StoreTarget : CrossPromoAndroidTarget {
    std::string storePackage;
};

/// The app's page in this copy's store, or else on Google Play; nothing when it has neither.
std::optional<StoreTarget> GetAndroidStoreTarget(const CrossPromoClickTarget& targets,
                                                 std::string_view logPrefix);
std::vector<std::string> UrisOf(const std::vector<CrossPromoAnalytics::CrossPromoAnalyticsItem>& items);

/// Whether the text is a complete JSON object with that member. The framework's reader also takes what was
/// cut short, an error page or a gateway's own message, none of which may replace an answer that is kept.
bool IsWorthKeeping(std::string_view answer, std::string_view member);

}  // namespace Quorvel::CrossPromo::WaterfallSource
