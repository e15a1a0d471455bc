#pragma once

#include <string>
#include <vector>

#include "game/catalogue/general_product.h"

namespace game {

class FuelSupplyLicenseData;
class FuelType;

/// A purchase that raises the pump level of one fuel. Level 0 is the fuel's first pump.
class GasPumpUpgrade final : public GeneralProduct {
public:
    game::FuelType* FuelType = nullptr;
    int Level = 0;
    int RequiredStoreLevel = 0;
    std::vector<FuelSupplyLicenseData*> requiredFuelSupplyLicenses;
    std::vector<GasPumpUpgrade*> requiredGasPumpUpgrades;

    bool IsUnlocked() const override;
    /// Whether the requirements are met, bought or not.
    bool IsAvailableToBuy() const;
    std::string GetName() const override;
    std::string GetDescription() const;
};

}  // namespace game
