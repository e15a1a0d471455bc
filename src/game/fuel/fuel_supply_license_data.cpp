/*
 * Keeps no unlocked flag of its own, but reads and writes it in DataSaver under productId.
 */
#include "game/fuel/fuel_supply_license_data.h"

#include "game/fuel/fuel_supply_manager.h"
#include "game/save/data_saver.h"

namespace game {

bool FuelSupplyLicenseData::IsUnlocked() const {
    return DataSaver::Instance()->IsFuelSupplyLicenseUnlocked(productId);
}

void FuelSupplyLicenseData::SetUnlocked() {
    DataSaver::Instance()->SetFuelSupplyLicenseUnlocked(productId);
}

void FuelSupplyLicenseData::Unlock() {
    // The manager calls SetUnlocked in turn, then brings in cisterns and refreshes the shop.
    FuelSupplyManager::Instance()->UnlockLicense(*this);
}

}  // namespace game
