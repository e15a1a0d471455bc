#pragma once

#include <string>

#include "base/event.h"
#include "engine/localization/localization.h"
#include "game/catalogue/general_product.h"

namespace game {

/// A fluid that the wash uses up. Its stock lives in the save.
class CleaningFluidType final : public GeneralProduct {
public:
    float maxCapacity = 0;
    engine::LocalizedString nameLocalizedString;
    engine::LocalizedString unitLocalizedString;
    float MarketPrice = 2.99f;
    float PremiumPriceFactor = 1.01f;

    /// Raised when a fluid's shop price is set.
    static base::Event<CleaningFluidType*>& MarketPriceChanged();

    int Id() const { return productId; }
    std::string LocalizedName() const { return nameLocalizedString.ToString(); }
    std::string LocalizedUnit() const { return unitLocalizedString.ToString(); }
    std::string GetName() const override { return LocalizedName(); }

    float GetAmount() const;
    /// The stock stays between 0 and `maxCapacity`, and is saved at once.
    void AddAmount(float amount);
    void DecreaseAmount(float amount) { AddAmount(-amount); }

    float MyStorePrice() const;
    void SetMyStorePrice(float price);
};

/// A truck load of cleaning fluid on offer. Its `unitPrice` is for the whole load.
class CleaningFluidOrderData final : public GeneralProduct {
public:
    CleaningFluidType* cleaningFluidType = nullptr;
    engine::LocalizedString orderName;
    engine::LocalizedString description;  ///< Takes the capacity.
    float capacity = 0;
    float minDeliveryTime = 0;  ///< Seconds.
    float maxDeliveryTime = 0;

    int Capacity() const { return static_cast<int>(capacity); }
    std::string GetName() const override { return orderName.ToString(); }
    std::string GetDescription() const;
    float GetRandomDeliveryTime() const;
};

}  // namespace game
