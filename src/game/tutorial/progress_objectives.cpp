/*
 * Ties tutorial steps to what the player does in the shop, at the pumps and in the car wash. Watch
 * subscribes an objective to a game event, and IsAlreadyMet, where there is one, reads saved or
 * live state to tell whether the goal was reached earlier. The checkout objective differs: it
 * completes itself and then notifies the tutorial manager, because its label has to change on the
 * way.
 */
#include "game/tutorial/progress_objectives.h"

#include <algorithm>

#include "base/format.h"
#include "game/catalogue/furniture_data.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/shelving/cupboard.h"
#include "game/supermarket/supermarket.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/wash/washing_stations_manager.h"

namespace game {

namespace {

/// A new game comes with one of each kind of licence and upgrade.
bool HasBoughtOne(const std::vector<int>& unlocked) {
    // The entry a new game starts with does not count, so sizes 0 and 1 give false and 2 gives
    // true.
    return unlocked.size() > 1;
}

std::ptrdiff_t CountCupboards(StorageType type) {
    const auto& cupboards = TheShop().GetCupboards();
    return std::count_if(cupboards.begin(), cupboards.end(),
                         [type](const auto& cupboard) { return cupboard->GetStoredType() == type; });
}

}  // namespace

void ActioneDoneObjective::Watch() {
    // Progress is kept only in memory, so watching again starts from zero.
    actionsDoneCounter = 0;
    InteractionSystem::Instance()->OnActionDone.Subscribe(&watching, [this](game::ActionType done) {
        // The increment runs only after the type matches, so other actions leave the count alone.
        // With ActionsNumber at 3, the third match finishes the step.
        if (done == ActionType && ++actionsDoneCounter >= ActionsNumber) Finish();
    });
}

std::string CheckoutObjective::GetDesctiption() const {
    // With 7 checkouts and the default goal, the base text is followed by 7/20.
    return base::Format("{0} {1}/{2}", PlayerObjective::GetDesctiption(),
                        DataSaver::Instance()->GetCheckouts(), CheckoutsNumber);
}

void CheckoutObjective::Watch() {
    GameManager::Instance()->OnCheckoutDone.Subscribe(&watching, [this] {
        // Complete goes before the notification, which reads the completed state to decide whether
        // to advance. The notification is sent at unfinished checkouts too, so that the shown
        // count keeps up.
        if (DataSaver::Instance()->GetCheckouts() >= CheckoutsNumber) Complete();
        TutorialManager::Instance()->NotifyObjetiveChanged();
    });
}

void NewFurnitureObjective::Watch() {
    FurnitureManager::Instance()->OnNewFurniturePlaced.Subscribe(&watching, [this](Furniture& placed) {
        const StorageType type = placed.FurnitureData()->StorageType();
        if (std::count(AlloweFurnitures.begin(), AlloweFurnitures.end(), type) > 0) Finish();
    });
}

bool NewFurnitureObjective::IsAlreadyMet() const {
    // One fridge is enough, but a lone shelf is not.
    return CountCupboards(StorageType::Fridge) > 0 || CountCupboards(StorageType::Shelf) > 1;
}

void NewLicenseObjective::Watch() {
    FinishOn(ProductManager::Instance()->OnNewLicenseBought);
}

bool NewLicenseObjective::IsAlreadyMet() const {
    return HasBoughtOne(DataSaver::Instance()->GetUnlockedLicenses());
}

void NewSectionObjective::Watch() {
    FinishOn(TheShop().OnNewSectionBought);
}

bool NewSectionObjective::IsAlreadyMet() const {
    return DataSaver::Instance()->GetStoreEnlargements() > 0;
}

void NewFuelSupplyLicenseObjective::Watch() {
    FinishOn(FuelSupplyManager::LicenseUnlocked());
}

bool NewFuelSupplyLicenseObjective::IsAlreadyMet() const {
    return HasBoughtOne(DataSaver::Instance()->GetUnlockedFuelSupplyLicenses());
}

void NewGasPumpUpgradeObjective::Watch() {
    FinishOn(GasPumpsManager::GasPumpUpgrade());
}

bool NewGasPumpUpgradeObjective::IsAlreadyMet() const {
    return HasBoughtOne(DataSaver::Instance()->GetUnlockedGasPumpsUpgrades());
}

void BuyCleaningFluidsAndWaitForDeliveryObjective::Watch() {
    FinishOn(WashingStationsManager::WashingStationEndFilling());
}

bool BuyCleaningFluidsAndWaitForDeliveryObjective::IsAlreadyMet() const {
    return WashingStationsManager::Instance()->HasWashFluid();
}

void WaitForFuelCisternFillingEnd::Watch() {
    FuelCistern::FillingEnd().Subscribe(&watching, [this](const FuelType* filled) {
        if (filled == cisternFuelType) Finish();
    });
}

bool WaitForFuelCisternFillingEnd::IsAlreadyMet() const {
    const auto cisterns = CisternsManager::Instance()->GetActiveCisterns();
    // The empty test has to come first, because front() on an empty list is undefined.
    return !cisterns.empty() && cisterns.front()->FillAmount() > 0;
}

}  // namespace game
