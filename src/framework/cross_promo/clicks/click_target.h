#pragma once

#include "engine/scene/routine.h"
#include "framework/cross_promo/contracts/targets.h"
#include "framework/cross_promo/networking/cached_requests.h"

namespace Quorvel::CrossPromo {

/// What click targets share: calling tracking addresses, following them to a store page, and sending those
/// again that found no network. Held by shared pointer.
class ClickTarget : public IClickTarget, public std::enable_shared_from_this<ClickTarget> {
public:
    /// Raised for every click that a target carries out.
    static base::Event<const IAdInfo&>& Click();

    int Priority() const override { return 0; }
    /// These only raise `Click`.
    base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo) override;
    base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo, std::string appId,
                                  Urls trackingEndpoints) override;

    virtual bool MatchStoreUrl(const std::string& url) const = 0;
    /// Ends with the store address that `url` redirects to, which is not requested; empty when there is none.
    base::Task<std::string> HandleRedirectClickEvent(std::string url);

protected:
    /// Calls every address, and ends with the first store address found.
    base::Task<std::string> Track(Urls urls);
    /// Hands an address from the server to the system. Throws `ArgumentException` for one that could reach
    /// into this device.
    static void OpenForUser(const std::string& url);

private:
    static engine::Routine FireCachedRequests(std::shared_ptr<ClickTarget> target);

    CachedRequests cachedRequests;
    engine::RoutineHandle replay;
};

/// The fallback: opens the promoted app's web page, if it has one.
class ClickTargetWeb final : public ClickTarget {
public:
    using ClickTarget::ExecuteClick;

    int Priority() const override { return 99; }
    base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo) override;
    bool MatchStoreUrl(const std::string&) const override { return false; }
};

}  // namespace Quorvel::CrossPromo
