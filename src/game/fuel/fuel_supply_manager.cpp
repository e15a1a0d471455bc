/*
 * Links fuel licences to the orders, cisterns and pumps they bring. OnCreate indexes the orders by
 * product id and gathers the fuels, and the first licence is unlocked once the save is loaded.
 * UnlockLicense records a licence, shows its cisterns, refreshes the shop's orders and raises
 * LicenseUnlocked last, so listeners find all of that done.
 */
#include "game/fuel/fuel_supply_manager.h"

#include <algorithm>

#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_supply_license_data.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"

namespace game {

base::Event<>& FuelSupplyManager::LicenseUnlocked() {
    struct Unlocked : base::Event<> {};
    return base::Static<Unlocked>();
}

base::Event<FuelType*>& FuelSupplyManager::NewCisternUnlocked() {
    struct Unlocked : base::Event<FuelType*> {};
    return base::Static<Unlocked>();
}

void FuelSupplyManager::OnCreate() {
    Singleton::OnCreate();
    for (const FuelSupplyLicenseData* license : LicensedFuelSupplies) {
        for (FuelOrderData* order : license->Licensed<FuelOrderData>()) {
            const bool isNew = fuelSuppliesMap.TryAdd(order->productId, order);
            // An order met under a second licence is skipped, and a fuel sold in several loads is
            // listed once, in order of first appearance.
            if (isNew && std::ranges::count(fuelTypes, order->fuelType) == 0)
                fuelTypes.push_back(order->fuelType);
        }
    }
    // Unlocking writes to the save data, so it waits until that has been loaded.
    DataSaver::OnDataLoaded().Subscribe(this, &FuelSupplyManager::UnlockFirstLicense);
}

void FuelSupplyManager::UnlockFirstLicense() {
    if (!LicensedFuelSupplies.empty()) LicensedFuelSupplies.front()->SetUnlocked();
}

std::vector<FuelOrderData*> FuelSupplyManager::LoadAllOrderProducts() {
    std::vector<FuelOrderData*> orders;
    for (FuelSupplyLicenseData* license : LicensedFuelSupplies) {
        for (FuelOrderData* order : license->Licensed<FuelOrderData>()) {
            // An order listed under two licences is returned twice and keeps the later one here.
            order->License = license;
            orders.push_back(order);
        }
    }
    return orders;
}

bool FuelSupplyManager::IsFuelLicensed(const FuelType* fuelType) const {
    return std::ranges::any_of(LicensedFuelSupplies, [fuelType](const FuelSupplyLicenseData* license) {
        return license->IsUnlocked() &&
               std::ranges::count(license->Licensed<FuelOrderData>(), fuelType, &FuelOrderData::fuelType) > 0;
    });
}

void FuelSupplyManager::UnlockLicense(FuelSupplyLicenseData& license) {
    // Must come first, because UpdateCisterns shows only cisterns whose licence already counts as
    // unlocked.
    license.SetUnlocked();
    BringInNewCisterns();
    MainUi().ShopScreen->RefreshFuelOrders();
    LicenseUnlocked().Raise();
}

void FuelSupplyManager::BringInNewCisterns() {
    CisternsManager& cisterns = *CisternsManager::Instance();
    GasPumpsManager& pumps = *GasPumpsManager::Instance();
    // This list is a copy, so it still holds the old state after the update. If A and B were shown
    // and now A, B and C are, only C gets past the check in the loop.
    const auto before = cisterns.GetActiveCisterns();
    cisterns.UpdateCisterns(true);

    FuelType* newFuel = nullptr;
    for (const auto& cistern : cisterns.GetActiveCisterns()) {
        if (std::ranges::count(before, cistern) > 0) continue;
        newFuel = cistern->FuelType;
        // A fuel that already has a pump level keeps it.
        if (pumps.GetLevelForFuelType(newFuel) == GasPumpsManager::NoLevel)
            pumps.UnlockFirstGasPumpOfType(newFuel);
    }
    // Raised once after the loop, when all new cisterns and pumps are in place, and not at all if
    // the licence brought no new cistern.
    if (newFuel) NewCisternUnlocked().Raise(newFuel);
}

}  // namespace game
