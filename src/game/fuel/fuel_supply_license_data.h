#pragma once

#include <string>

#include "game/catalogue/license_data.h"

namespace game {

/// A licence to order some fuels, which also brings their cisterns onto the forecourt.
class FuelSupplyLicenseData final : public LicenseData {
public:
    std::string GetName() const override { return "UI_FUEL_SUPPLY_LICENSE"; }
    bool IsUnlocked() const override;
    void SetUnlocked() override;
    void Unlock() override;
};

}  // namespace game
