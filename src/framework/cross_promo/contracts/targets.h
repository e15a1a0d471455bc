#pragma once

#include "base/task.h"
#include "framework/cross_promo/model/displayed_ad_info.h"

// The service makes one of each registered target, and tries them in descending priority until one answers
// true.
namespace Quorvel::CrossPromo {

class ITarget {
public:
    virtual ~ITarget() = default;

    virtual int Priority() const = 0;
    virtual void Initialize() {}
    virtual void Deinitialize() {}
};

/// A way to carry out a click.
class IClickTarget : public ITarget {
public:
    virtual base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo) = 0;
    /// For one app of a split creative, whose addresses are already finished.
    virtual base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo, std::string appId,
                                          Urls trackingEndpoints) = 0;
};

/// A way to report an impression. It answers true when at least one address was reached.
class IImpressionTarget : public ITarget {
public:
    virtual base::Task<bool> ExecuteImpression(AdUnit adUnit, IAdInfo adInfo) = 0;
    virtual base::Task<bool> ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints) = 0;
    /// With `processUrls` the addresses pass through the info's tracking events first.
    virtual base::Task<bool> ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints,
                                               bool processUrls) = 0;
};

}  // namespace Quorvel::CrossPromo
