#pragma once

#include "framework/cross_promo/contracts/targets.h"

namespace Quorvel::CrossPromo {

/// Calls each address once, with a short time-out.
class EngineWebRequestImpressionTarget final : public IImpressionTarget {
public:
    int Priority() const override { return 1; }

    base::Task<bool> ExecuteImpression(AdUnit adUnit, IAdInfo adInfo) override;
    /// Sends the addresses as they are.
    base::Task<bool> ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints) override;
    base::Task<bool> ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints, bool processUrls) override;
};

/// The fallback: keeps retrying each address until the network is back.
class DefaultImpressionTarget final : public IImpressionTarget {
public:
    int Priority() const override { return 0; }

    base::Task<bool> ExecuteImpression(AdUnit adUnit, IAdInfo adInfo) override;
    /// Processes the addresses.
    base::Task<bool> ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints) override;
    base::Task<bool> ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints, bool processUrls) override;
};

}  // namespace Quorvel::CrossPromo
