#pragma once

#include "base/event.h"
#include "framework/cross_promo/model/displayed_ad_info.h"

namespace Quorvel::CrossPromo {

/// One promoted ad, handed out by the service. Held by shared pointer: it keeps itself alive while it raises
/// an event or waits for a click.
class IAd : public base::Lifetime, public std::enable_shared_from_this<IAd> {
public:
    virtual ~IAd() = default;

    base::Event<> Shown;
    base::Event<> Hidden;
    base::Event<> ShowFailed;
    base::Event<> Clicked;

    /// A fresh copy on every read, except from an embedded square, which hands out its own.
    virtual std::shared_ptr<IAdInfo> DisplayedAdInfo() const = 0;
    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;
    /// Adds a query parameter to all later tracking of this ad.
    virtual void AddTrackingParam(const std::string& key, const std::string& value) = 0;
};

/// A creative that shows several apps, each with tracking of its own.
class ISplitAd {
public:
    virtual ~ISplitAd() = default;

    virtual void Click(const std::string& appId, const Urls& clickEndpoints) = 0;
    virtual void Impress(const std::string& appId, const Urls& impressionEndpoints) = 0;
};

}  // namespace Quorvel::CrossPromo
