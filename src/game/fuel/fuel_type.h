#pragma once

#include <string>

#include "base/event.h"
#include "engine/localization/localization.h"
#include "game/catalogue/general_product.h"

namespace game {

/// A kind of fuel. Its `unitPrice` stands in for the shop price until the player sets one.
class FuelType final : public GeneralProduct {
public:
    engine::LocalizedString nameLocalizedString;
    engine::LocalizedString unitLocalizedString;
    float MarketPrice = 2.99f;
    float PremiumPriceFactor = 1.01f;
    float affordableFactor = 2;

    /// Raised when a fuel's shop price is set.
    static base::Event<FuelType*>& MarketPriceChanged();

    int Id() const { return productId; }
    std::string LocalizedName() const { return nameLocalizedString.ToString(); }
    std::string LocalizedUnit() const { return unitLocalizedString.ToString(); }
    std::string GetName() const override { return LocalizedName(); }

    float MyStorePrice() const;
    void SetMyStorePrice(float price);
    /// Whether drivers accept the price. One that was never set they do not.
    bool HasAvailablePrice() const;
};

}  // namespace game
