/*
 * Reads and writes a fluid's stock and shop price through DataSaver, keyed by product id.
 * AddAmount raises no event; WashingStationsManager does that after calling it.
 */
#include "game/wash/cleaning_fluid.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "game/save/data_saver.h"

namespace game {

base::Event<CleaningFluidType*>& CleaningFluidType::MarketPriceChanged() {
    // The local type keeps this event apart from others with the same signature, since
    // base::Static is chosen by type alone.
    struct Changed : base::Event<CleaningFluidType*> {};
    return base::Static<Changed>();
}

float CleaningFluidType::GetAmount() const {
    const auto stocks = DataSaver::Instance()->GetCleaningFluidsStates();
    const float* stock = stocks.Find(productId);
    return stock ? *stock : 0;
}

void CleaningFluidType::AddAmount(float amount) {
    // With a capacity of 10, adding 5 to a stock of 8 stores 10 and the excess is lost.
    DataSaver::Instance()->SaveCleaningFluid(productId, std::clamp(GetAmount() + amount, 0.f, maxCapacity),
                                             true);
}

float CleaningFluidType::MyStorePrice() const {
    // A saved price of 0 counts as none set, so `unitPrice` applies.
    if (const float saved = DataSaver::Instance()->GetCleaningFluidPrice(productId); saved != 0) return saved;
    base::LogInfo("return default cleaninig fluid");
    return unitPrice;
}

void CleaningFluidType::SetMyStorePrice(float price) {
    DataSaver::Instance()->SetCleaningFluidPrice(productId, price);
    MarketPriceChanged().Raise(this);
}

std::string CleaningFluidOrderData::GetDescription() const {
    return engine::LocalizedString{description.key, {capacity}}.ToString();
}

float CleaningFluidOrderData::GetRandomDeliveryTime() const {
    return base::Random().Range(minDeliveryTime, maxDeliveryTime);
}

}  // namespace game
