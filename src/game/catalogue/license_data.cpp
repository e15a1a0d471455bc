/*
 * Reads and writes licence state in `DataSaver` by licence id, so the definitions hold no unlocked
 * flag of their own.
 */
#include "game/catalogue/license_data.h"

#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"

namespace game {

bool LicenseData::HasRequiredStoreLevel() const {
    return DataSaver::Instance()->GetStoreLevel() >= requiredStoreLevel;
}

bool ProductLicenseData::IsUnlocked() const {
    return DataSaver::Instance()->IsLicenseUnlocked(LicenseId());
}

void ProductLicenseData::SetUnlocked() {
    DataSaver::Instance()->SetLicenseUnlocked(LicenseId());
}

void ProductLicenseData::Unlock() {
    // Hands the licence to `ProductManager` and does not call `SetUnlocked` itself.
    ProductManager::Instance()->UnlockLicense(this);
}

}  // namespace game
