#pragma once

#include "framework/cross_promo/contracts/ad.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/foundation/tester/foldout.h"

namespace Quorvel::CrossPromo {

/// The tester's page: shows an ad of each unit at a chosen placement, and writes down what happens.
class CrossPromoVazezaDIDFoldout final : public VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Cross-Promotion"; }
    void FillContent(VazezaDID::IElementFactory& factory) override;

private:
    void ShowAd(VazezaDID::IElementFactory& page, AdUnit adUnit);
    void ShowBanner(VazezaDID::IElementFactory& page);
    void HideBanner(VazezaDID::IElementFactory& page) const;
    void CheckAvailability(VazezaDID::IElementFactory& page, AdUnit adUnit) const;

    std::string placement = DefaultQueueName;
    std::shared_ptr<IAd> banner;
};

}  // namespace Quorvel::CrossPromo
