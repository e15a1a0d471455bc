/*
 * Builds the texts that describe a fuel order and draws its delivery time.
 */
#include "game/fuel/fuel_order_data.h"

#include "base/random.h"
#include "game/catalogue/product_data.h"
#include "game/fuel/fuel_type.h"
#include "game/strings/localization_manager.h"

namespace game {

std::string FuelOrderData::GetDescription() const {
    return LocalizationManager::GetLocalizedStringParams(descriptionKey,
                                                         {Capacity(), fuelType->LocalizedName()});
}

std::string FuelOrderData::GetProducerName() const {
    // An order without a producer gives an empty name.
    return producerData ? producerData->productProducerName : "";
}

float FuelOrderData::GetRandomDeliveryTime() const {
    // Each call draws anew, so a caller that needs one fixed time must keep the result.
    return base::Random().Range(minDeliveryTime, maxDeliveryTime);
}

}  // namespace game
