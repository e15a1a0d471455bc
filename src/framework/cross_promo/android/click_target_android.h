#pragma once

#include "framework/cross_promo/clicks/click_target.h"

namespace Quorvel::CrossPromo {

/// Tracks a click, then takes the user to the app by the most direct way there is.
class ClickTargetAndroid final : public ClickTarget {
public:
    int Priority() const override { return 100; }
    base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo) override;
    base::Task<bool> ExecuteClick(AdUnit adUnit, IAdInfo adInfo, std::string appId,
                                  Urls trackingEndpoints) override;
    bool MatchStoreUrl(const std::string& url) const override;

private:
    static void OpenApp(const IAdInfo& adInfo, const std::string& trackedStoreUrl);
};

}  // namespace Quorvel::CrossPromo
