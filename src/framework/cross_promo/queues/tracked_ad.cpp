#include "framework/cross_promo/queues/tracked_ad.h"

#include <utility>

#include "base/random.h"
#include "base/runtime.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

std::string NewAdId() {
    struct Ids {
        base::RandomGenerator generator{base::RandomGenerator(base::Random()).NextBits()};
    };
    return base::Static<Ids>().generator.Guid();
}

bool CanBeUsed(bool isDestroyed) {
    if (isDestroyed) {
        Exceptions::Throw(base::InvalidOperationException(
            "This ad is disposed and should no longer be used. Request new ad through the service."));
    }
    return !isDestroyed;
}

TrackedAd::TrackedAd(AdUnit adUnit, const std::shared_ptr<const AdData>& ad, std::string placement)
    : adUnit(adUnit),
      identifier(NewAdId()),
      localHostAssetUrl(ad->HostAsset().LocalUri),
      localContentAssetUrl(ad->ContentAsset().LocalUri),
      info(IAdInfo::FromAdData(ad, std::move(placement))) {}

void TrackedAd::Impress() {
    if (std::exchange(impressionTracked, true)) return;
    // The icons' queue has moved on already, when the icon was handed out.
    if (const auto* service = CrossPromoService::Find())
        service->ExecuteImpression(adUnit, info, adUnit != AdUnit::InteractiveIcon);
}

base::Task<> TrackedAd::RunClick(std::optional<std::string> splitAppId, Urls splitEndpoints) {
    const auto self = shared_from_this();
    try {
        const auto* service = CrossPromoService::Find();
        if (!service) throw base::InvalidOperationException("The cross-promotion service is not running.");
        info.alreadyClicked =
            co_await (splitAppId ? service->ExecuteClickAsync(adUnit, info, *splitAppId, splitEndpoints)
                                 : service->ExecuteClickAsync(adUnit, info));
        if (splitAppId) info.alreadyClickedSplit->insert(*splitAppId);
        Clicked.Raise();
    } catch (const std::exception& error) {
        const std::string line = base::Format("[CP] Exception during click: {0}.", base::Describe(error));
        const bool isMinor =
            adUnit == AdUnit::InteractiveIcon || (adUnit == AdUnit::Interstitial && splitAppId);
        isMinor ? Log::Warning(line) : Log::Error(line);
    }
}

}  // namespace Quorvel::CrossPromo
