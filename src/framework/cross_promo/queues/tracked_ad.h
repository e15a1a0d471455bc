#pragma once

#include "base/task.h"
#include "framework/cross_promo/contracts/ad.h"

namespace Quorvel::CrossPromo {

/// A GUID. Ads draw theirs apart from the game's random numbers, which they must not disturb.
std::string NewAdId();

/// Reports the use of a destroyed ad to the exceptions policy, and answers whether it can be used.
bool CanBeUsed(bool isDestroyed);

/// An ad that owns its info, and reports one impression and its clicks through the service.
class TrackedAd : public IAd {
public:
    const std::string& Identifier() const { return identifier; }

    std::shared_ptr<IAdInfo> DisplayedAdInfo() const final { return std::make_shared<IAdInfo>(info); }
    void Impress() final;
    void AddTrackingParam(const std::string& key, const std::string& value) final {
        info.AddTrackingParam(key, value);
    }

protected:
    TrackedAd(AdUnit adUnit, const std::shared_ptr<const AdData>& ad, std::string placement);

    /// The click on the promoted app, or on one app of a split creative. Raises `Clicked` when it is done.
    base::Task<> RunClick(std::optional<std::string> splitAppId = {}, Urls splitEndpoints = {});

    const AdUnit adUnit;
    const std::string identifier;
    const std::string localHostAssetUrl;
    const std::string localContentAssetUrl;  ///< Empty when the page stands alone.
    IAdInfo info;

private:
    bool impressionTracked = false;
};

}  // namespace Quorvel::CrossPromo
