/*
 * Tells from the save data whether a pump upgrade is bought, and whether the store level, the
 * licences and the other upgrades allow it. An empty list of requirements counts as met.
 */
#include "game/fuel/gas_pump_upgrade.h"

#include <algorithm>

#include "game/fuel/fuel_supply_license_data.h"
#include "game/fuel/fuel_type.h"
#include "game/save/data_saver.h"
#include "game/strings/localization_manager.h"

namespace game {

bool GasPumpUpgrade::IsUnlocked() const {
    return std::ranges::count(DataSaver::Instance()->GetUnlockedGasPumpsUpgrades(), productId) > 0;
}

bool GasPumpUpgrade::IsAvailableToBuy() const {
    return DataSaver::Instance()->GetStoreLevel() >= RequiredStoreLevel &&
           std::ranges::all_of(requiredFuelSupplyLicenses, &GeneralProduct::IsUnlocked) &&
           std::ranges::all_of(requiredGasPumpUpgrades, &GeneralProduct::IsUnlocked);
}

std::string GasPumpUpgrade::GetName() const {
    // Levels count from 0 but are shown from 1, so the first pump of a fuel reads as 1.
    return base::Format("{0}: {1} {2}", Localized("UI_GAS_PUMP_UPGRADE_TITLE"), FuelType->LocalizedName(),
                        Level + 1);
}

std::string GasPumpUpgrade::GetDescription() const {
    return Localized("UI_GAS_PUMP_UPGRADE_DESC");
}

}  // namespace game
