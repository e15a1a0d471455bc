/*
 * Works out a level for each fuel from its unlocked upgrades and shows or hides each pump by the
 * level of its first fuel. An unlock is saved before anything else, because the pumps read their
 * level back from the save data. Changes in a cistern's fill arrive as events and move the
 * low-fuel and no-price signs. Apart from the pumps, it keeps one list of waiting cars for each
 * kind of help and raises an event when a list changes.
 */
#include "game/fuel/gas_pumps_manager.h"

#include <algorithm>

#include "game/cars/client_car.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pump_upgrade.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

// The list comes by value, so erasing from it leaves the caller's own list whole. `std::invoke`
// lets the test be a lambda or a pointer to a member function.
template <class Test>
GasPumpsManager::Pumps Those(GasPumpsManager::Pumps pumps, Test test) {
    std::erase_if(pumps, [&](const auto& pump) { return !std::invoke(test, *pump); });
    return pumps;
}

engine::Ref<FuelCistern> ActiveCistern(const FuelType* fuelType) {
    const CisternsManager& cisterns = *CisternsManager::Instance();
    // An inactive cistern is treated like a missing one, so callers need just one null test.
    return cisterns.IsCisternActive(fuelType) ? cisterns.FindCisternWithFuelType(fuelType) : nullptr;
}

void ShowPriceSignOnly(GasPump& pump) {
    pump.SetLowFuelAmountInfoActive(false);
    pump.SetNoPriceInfoActive(!pump.HasAvailablePrice());
}

/// Only a fuel's first pump tells of an empty cistern, and then says nothing about the price.
void ShowSignsAtStart(GasPump& pump) {
    ShowPriceSignOnly(pump);
    if (pump.Level != 0) return;
    for (const FuelType* fuelType : pump.FuelTypes) {
        const auto cistern = ActiveCistern(fuelType);
        if (!cistern) continue;
        if (cistern->FillAmount() <= 0) {
            pump.SetLowFuelAmountInfoActive(true);
            pump.SetNoPriceInfoActive(false);
        }
        // The first fuel with an active cistern decides, and the pump's later fuels are not looked
        // at.
        return;
    }
}

}  // namespace

base::Event<HelpTypes>& GasPumpsManager::HelpNeededClientsChanged() {
    struct Changed : base::Event<HelpTypes> {};
    return base::Static<Changed>();
}

base::Event<>& GasPumpsManager::GasPumpUpgrade() {
    struct Bought : base::Event<> {};
    return base::Static<Bought>();
}

void GasPumpsManager::OnCreate() {
    Singleton::OnCreate();
    // Inactive pumps are gathered too, since those are the ones that a later upgrade switches on.
    gasPumps = gasPumpsContainer->GetAllInChildren<GasPump>(engine::Inactive::Include);
}

void GasPumpsManager::Init() {
    for (const auto& pump : gasPumps) {
        pump->Init(GetLevelForFuelType(pump->FuelTypes.at(0)));
        ShowSignsAtStart(*pump);
    }
    UpdateGasPumpsActive();
    GameManager::StoreLevelChanged().Subscribe(this, &GasPumpsManager::RefreshGasPumpUpgrades);
    FuelSupplyManager::LicenseUnlocked().Subscribe(this, &GasPumpsManager::RefreshGasPumpUpgrades);
    FuelSupplyManager::NewCisternUnlocked().Subscribe(this, &GasPumpsManager::RefreshGasPumpUpgrades);
    FuelCistern::FillAmountChanged().Subscribe(this, &GasPumpsManager::FuelCisternOnFillAmountChanged);
}

void GasPumpsManager::FuelCisternOnFillAmountChanged(FuelType* fuelType) {
    const Pumps selling =
        Those(GetActiveGasPumps(), [fuelType](const GasPump& pump) { return pump.Offers(fuelType); });
    // The pump of level 0 carries the low-fuel sign for its fuel.
    const auto first = std::ranges::find(selling, 0, [](const auto& pump) { return pump->Level; });
    const auto cistern = ActiveCistern(fuelType);
    if (!cistern || first == selling.end()) {
        for (const auto& pump : selling) {
            pump->SetLowFuelAmountInfoActive(false);
            // With a pump of level 0 among them, its prices decide the sign for all of them;
            // without one, each pump goes by its own.
            pump->SetNoPriceInfoActive(!(first == selling.end() ? pump : *first)->HasAvailablePrice());
        }
    } else if (cistern->IsLow()) {
        (*first)->SetLowFuelAmountInfoActive(true);
    } else {
        // With enough fuel again the low-fuel sign comes down, and the price sign returns if a
        // price is still missing or too high.
        ShowPriceSignOnly(**first);
    }
}

int GasPumpsManager::GetLevelForFuelType(const FuelType* fuelType) const {
    // The highest level counts, not the number of upgrades: with levels 0 and 2 unlocked the
    // result is 2.
    int level = NoLevel;
    for (const auto* upgrade : gasPumpUpgrades) {
        if (upgrade->FuelType == fuelType && upgrade->IsUnlocked()) level = std::max(level, upgrade->Level);
    }
    return level;
}

void GasPumpsManager::UnlockUpgrade(const game::GasPumpUpgrade& upgrade, bool notify) {
    DataSaver::Instance()->SetGasPumpUpgradeUnlocked(upgrade.productId);
    UpdateGasPumpsActive();
    RefreshGasPumpUpgrades();
    // Comes after the pumps are switched, so that the navmesh is updated with the new pump in
    // place.
    TheShop().UpdateNavmesh();
    if (notify) GasPumpUpgrade().Raise();
}

void GasPumpsManager::UnlockFirstGasPumpOfType(const FuelType* fuelType) {
    for (const auto* upgrade : gasPumpUpgrades) {
        // Once level 0 is unlocked nothing matches, so a repeated call changes nothing. The unlock
        // is made without notice, as the player has not bought it.
        if (upgrade->FuelType == fuelType && upgrade->Level == 0 && !upgrade->IsUnlocked()) {
            return UnlockUpgrade(*upgrade, false);
        }
    }
}

void GasPumpsManager::UpdateGasPumpsActive() {
    for (const auto& pump : gasPumps) {
        // Noted before the switch, so that only a pump that has just appeared gets its signs set
        // afresh.
        const bool wasActive = pump->IsActive();
        pump->UpdateActive(GetLevelForFuelType(pump->FuelTypes.at(0)));
        pump->UpdateLabelsActive();
        // A new fuel has no price yet, and no car would come without anything saying why.
        if (!wasActive && pump->IsActive()) ShowSignsAtStart(*pump);
    }
}

void GasPumpsManager::RefreshGasPumpUpgrades() {
    MainUi().ShopScreen->RefreshGasPumpUpgrades();
}

GasPumpsManager::Pumps GasPumpsManager::GetActiveGasPumps() const {
    return Those(gasPumps, &GasPump::IsActive);
}

GasPumpsManager::Pumps GasPumpsManager::GetFreeGasPumps() const {
    return Those(gasPumps, &GasPump::IsAvailableForFueling);
}

GasPumpsManager::Pumps GasPumpsManager::GetActiveGasPumpWithPrice() const {
    return Those(GetActiveGasPumps(), &GasPump::HasAvailablePrice);
}

void GasPumpsManager::AddClientToHelpNeeded(ClientCar& car, HelpTypes helpType) {
    auto& cars = helpNeededClients[static_cast<std::size_t>(helpType)];
    // A car that asks again keeps its place in the list and raises no second event.
    if (std::ranges::count(cars, engine::Ref<ClientCar>(car)) > 0) return;
    cars.emplace_back(car);
    HelpNeededClientsChanged().Raise(helpType);
}

void GasPumpsManager::RemoveClientFromHelpNeeded(ClientCar& car) {
    for (const HelpTypes helpType : {HelpTypes::WithFueling, HelpTypes::WithWashing}) {
        // The search ends at the first list that held the car, and a car in neither list raises
        // nothing.
        if (std::erase(helpNeededClients[static_cast<std::size_t>(helpType)], &car) > 0) {
            return HelpNeededClientsChanged().Raise(helpType);
        }
    }
}

int GasPumpsManager::GetClientsHelpNeededCount(HelpTypes helpType) const {
    return static_cast<int>(HelpNeededClients(helpType).size());
}

int GasPumpsManager::GetClientsHelpNeededCountTotal() const {
    return GetClientsHelpNeededCount(HelpTypes::WithFueling) +
           GetClientsHelpNeededCount(HelpTypes::WithWashing);
}

}  // namespace game
