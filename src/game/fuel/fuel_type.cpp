/*
 * Keeps a fuel's shop price in the save data under its product id, where 0 means not set and
 * `unitPrice` is used.
 */
#include "game/fuel/fuel_type.h"

#include "base/log.h"
#include "game/save/data_saver.h"

namespace game {

base::Event<FuelType*>& FuelType::MarketPriceChanged() {
    struct Changed : base::Event<FuelType*> {};
    return base::Static<Changed>();
}

float FuelType::MyStorePrice() const {
    if (const float saved = DataSaver::Instance()->GetFuelTypePrice(productId); saved != 0) return saved;
    base::LogInfo("return default fuel price");
    return unitPrice;
}

void FuelType::SetMyStorePrice(float price) {
    DataSaver::Instance()->SetFuelTypePrice(productId, price);
    MarketPriceChanged().Raise(this);
}

bool FuelType::HasAvailablePrice() const {
    const float saved = DataSaver::Instance()->GetFuelTypePrice(productId);
    // At the default market price of 2.99, a shop price of 5.97 passes and 5.98 does not.
    return saved > 0 && saved < affordableFactor * MarketPrice;
}

}  // namespace game
