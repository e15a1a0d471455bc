#pragma once

#include <string>

#include "engine/localization/localization.h"
#include "game/catalogue/general_product.h"

namespace game {

class FuelSupplyLicenseData;
class FuelType;
struct ProductProducerData;

/// A tanker load of fuel on offer. Its `unitPrice` is for the whole load.
class FuelOrderData final : public GeneralProduct {
public:
    FuelType* fuelType = nullptr;
    engine::LocalizedString fuelName;
    float capacity = 0;
    const ProductProducerData* producerData = nullptr;
    float minDeliveryTime = 0;  ///< Seconds.
    float maxDeliveryTime = 0;
    std::string descriptionKey;                ///< Takes the capacity and the fuel's name.
    FuelSupplyLicenseData* License = nullptr;  ///< Filled in at start-up.

    int Capacity() const { return static_cast<int>(capacity); }
    std::string GetName() const override { return fuelName.ToString(); }
    std::string GetDescription() const;
    std::string GetProducerName() const;
    float GetRandomDeliveryTime() const;
};

}  // namespace game
