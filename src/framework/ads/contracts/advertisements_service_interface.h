#pragma once

#include "framework/ads/contracts/ad_controller.h"
#include "framework/ads/contracts/ad_impression_info.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel::Advertisements {

/// Hands out the ad units and tells of what happens in any of them.
class IAdvertisementsService : public virtual ICoreService {
public:
    base::Event<const IAdImpressionInfo&> AdImpression;
    /// True when a fullscreen ad is about to show, false when a show has ended. A show that fails early gives
    /// only the second.
    base::Event<bool> FullscreenAdShown;

    /// Starts the service if it has not run. Null, with a log line, when the unit has no controller.
    virtual IAdUnitControllerBase* GetAdUnitController(const AdUnitType& unit) = 0;

    template <class T>
    IAdUnitController<T>* GetAdUnitController() {
        return dynamic_cast<IAdUnitController<T>*>(GetAdUnitController(AdUnitType::Of<T>()));
    }

    template <class T>
    IAdUnitController<T>* GetController() {
        return GetAdUnitController<T>();
    }

    IInterstitialController* GetInterstitialController() { return GetController<IInterstitialAdResult>(); }
    IRewardedController* GetRewardedController() { return GetController<IRewardedAdResult>(); }
    IBannerController* GetBannerController() {
        return dynamic_cast<IBannerController*>(GetController<IBannerAdResult>());
    }
};

}  // namespace Quorvel::Advertisements
