/*
 * Connects the shop's tabs and lists to the game's catalogue. The `Init...` methods hand each
 * catalogue list to its view, and the `Refresh...` methods later update what those views show.
 * `Show` prepares the views before the screen appears. The `hideOnlyMe` flag remembers whether the
 * screen was opened as an overlay, and so decides how `Leave` closes it.
 */
#include "game/screens/shop/shop_screen.h"

#include "engine/canvas/view.h"
#include "engine/platform/application.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/section_data.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_supply_license_data.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/gas_pump_upgrade.h"
#include "game/gym/gym_machine_data.h"
#include "game/manager/game_manager.h"
#include "game/screens/screen_support.h"
#include "game/screens/shop/stock_entries.h"
#include "game/screens/shop/store_view.h"
#include "game/store_services/store_services_view.h"
#include "game/wash/cleaning_fluid.h"
#include "game/wash/washing_stations_manager.h"

namespace game {

namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so this builds a new
// one. Only the pointers are copied; both vectors refer to the same items.
template <class Base, class Derived>
std::vector<Base*> As(const std::vector<Derived*>& items) {
    return {items.begin(), items.end()};
}

}  // namespace

void ShopScreen::OnStart() {
    constexpr float NarrowestFullSize = 1.7666666f;
    constexpr float NarrowScale = 0.85f;
    const engine::Vec2 screen = engine::Screen().Size();
    // A 1024 x 768 screen has a ratio of 1.33 and is scaled to 0.85; 1920 x 1080 has 1.78 and
    // keeps its full size.
    if (screen.x / screen.y < NarrowestFullSize)
        ContentToScaleOnIpad->SetLocalScale(engine::Vec3(NarrowScale));
}

void ShopScreen::Show() {
    // Clears what an earlier overlay opening may have left, so that a plain opening ends with
    // `ShowInGame`.
    hideOnlyMe = false;
    ProductStoreView->Refresh();
    FurnitureStoreView->ResetView();
    GymMachineStoreView->ResetView();
    SectionsView->UpdateState();
    BaseUIScreen::Show();
    PlayUi(UIClipType::SHOW_SHOP);
}

void ShopScreen::ShowFuelSupplies() {
    // If the shop is already open, only the tabs change: the cart is not restarted, and `Leave`
    // still follows the way it was first opened.
    if (!IsVisible()) {
        Show();
        // Must follow `Show`, which resets the flag.
        hideOnlyMe = true;
    }
    ForceTab(0);
    ForceManagementTab(0);
}

void ShopScreen::Leave() {
    // Reads and clears the flag in one step, so it serves for a single closing. An overlay hides
    // just itself; otherwise the game manager switches back to play.
    if (std::exchange(hideOnlyMe, false)) {
        Hide();
    } else {
        GameManager::Instance()->ShowInGame();
    }
}

void ShopScreen::Close() {
    // The screen has to be left first, as the interstitial is requested on top of what follows it.
    Leave();
    GameManager::Instance()->ShowInterstitialWithoutChecks();
}

void ShopScreen::ForceTab(int index) {
    togs->ForceTab(index);
}

void ShopScreen::ForceManagementTab(int index) {
    managementTogs->ForceTab(index);
}

void ShopScreen::InitStoreProducts(const std::vector<ProductData*>& products) {
    ProductStoreView->PopulateWithProducts(As<GeneralProduct>(products));
}

void ShopScreen::InitFurnitureProducts(const std::vector<FurnitureData*>& furniture) {
    FurnitureStoreView->PopulateWithProducts(As<GeneralProduct>(furniture));
}

void ShopScreen::InitGymMachineProducts(const std::vector<GymMachineData*>& machines) {
    GymMachineStoreView->PopulateWithProducts(As<GeneralProduct>(machines));
}

void ShopScreen::InitLicesnes(const std::vector<ProductLicenseData*>& licenses) {
    LicenseStoreView->PopulateWithProducts(As<GeneralProduct>(licenses));
}

void ShopScreen::InitFuelSupplyLicences(const std::vector<FuelSupplyLicenseData*>& licenses) {
    FuelSuppliesLicenseStoreView->PopulateWithProducts(As<GeneralProduct>(licenses));
}

void ShopScreen::InitFuelOrdersProducts(const std::vector<FuelOrderData*>& orders) {
    SuppliesStoreView->Init(As<IBuyable>(orders));
}

void ShopScreen::InitGasPumpsUpgradesProducts(const std::vector<GasPumpUpgrade*>& upgrades) {
    GasPumpUpgradesStoreView->Init(As<IBuyable>(upgrades));
}

void ShopScreen::InitCleaningFluidsOrdersProducts(const std::vector<CleaningFluidOrderData*>& orders) {
    CleaningFluidsOrdersView->Init(As<IBuyable>(orders));
}

void ShopScreen::InitSections(const std::vector<SectionData*>& sections) {
    SectionsView->Init(As<IBuyable>(sections));
}

void ShopScreen::InitServices(const std::vector<StoreService*>& services) {
    StoreServicesView->PopulateWithServices(services);
}

void ShopScreen::RefreshStoreProducts(const std::vector<ProductData*>& products) {
    ProductStoreView->RefreshProductStates(As<GeneralProduct>(products));
}

void ShopScreen::RefreshGymMachines(const std::vector<GymMachineData*>& machines) {
    GymMachineStoreView->RefreshProductStates(As<GeneralProduct>(machines));
}

// Updates the order rows and then the fuel entries, which are drawn separately from that list.
void ShopScreen::RefreshFuelOrders() {
    SuppliesStoreView->UpdateState();
    RenderFuelEntries();
}

void ShopScreen::RefreshGasPumpUpgrades() {
    GasPumpUpgradesStoreView->UpdateState();
}

void ShopScreen::RenderFuelEntries() {
    const auto& fuels = FuelSupplyManager::Instance()->FuelTypes();
    // Entry and fuel type are paired by index. With more entries than types, `at` throws
    // `std::out_of_range`; surplus types are simply not shown.
    for (std::size_t i = 0; i < FuelEntries.size(); ++i) FuelEntries[i]->Initialize(*fuels.at(i));
}

void ShopScreen::RenderCleaningFluidsEntries() {
    const auto& fluids = WashingStationsManager::Instance()->cleaningFluidTypes;
    // Pairs by index like `RenderFuelEntries`, so the order of the entries in the scene must match
    // that of the fluids.
    for (std::size_t i = 0; i < CleaningFluidEntries.size(); ++i)
        CleaningFluidEntries[i]->Initialize(*fluids.at(i));
}

}  // namespace game
