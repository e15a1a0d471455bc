#pragma once

#include <vector>

#include "game/screens/base_ui_screen.h"

namespace game {

class BuyableListView;
class CleaningFluidEntry;
class CleaningFluidOrderData;
class FuelEntry;
class FuelOrderData;
class FuelSupplyLicenseData;
class FurnitureData;
class GasPumpUpgrade;
class GymMachineData;
class LicenceStoreView;
class ProductData;
class ProductLicenseData;
class ProductStoreView;
class SectionData;
class StoreService;
class StoreServicesView;

/// The computer's shop. A cistern opens it too, as an overlay on the fuel supplies.
class ShopScreen final : public BaseUIScreen {
public:
    engine::Ref<game::ProductStoreView> ProductStoreView;  ///< The one whose cart bar is kept up to date.
    engine::Ref<game::ProductStoreView> FurnitureStoreView;
    engine::Ref<game::ProductStoreView> GymMachineStoreView;
    engine::Ref<BuyableListView> SuppliesStoreView;         ///< Of `BuyFuelOrderEntry`.
    engine::Ref<BuyableListView> GasPumpUpgradesStoreView;  ///< Of `GasPumpUpgradeEntry`.
    engine::Ref<BuyableListView> CleaningFluidsOrdersView;  ///< Of `BuyCleaningFluidOrderEntry`.
    engine::Ref<game::StoreServicesView> StoreServicesView;
    engine::Ref<LicenceStoreView> LicenseStoreView;
    engine::Ref<LicenceStoreView> FuelSuppliesLicenseStoreView;
    engine::Ref<BuyableListView> SectionsView;     ///< Of `SectionBuyEntry`.
    engine::Ref<engine::TabGroup> togs;            ///< Tab 0 is management.
    engine::Ref<engine::TabGroup> managementTogs;  ///< Tab 0 is the fuel supplies.
    engine::Ref<engine::Node> ContentToScaleOnIpad;
    std::vector<engine::Ref<FuelEntry>> FuelEntries;                    ///< One for each fuel type, in order.
    std::vector<engine::Ref<CleaningFluidEntry>> CleaningFluidEntries;  ///< One for each fluid, in order.

    /// Starts an empty cart.
    void Show() override;
    void ShowFuelSupplies();
    /// Leaves, then asks for an interstitial.
    void Close();
    /// Returns to play, however the screen was opened.
    void Leave();
    void ForceTab(int index);
    void ForceManagementTab(int index);

    void InitStoreProducts(const std::vector<ProductData*>& products);
    void InitFurnitureProducts(const std::vector<FurnitureData*>& furniture);
    void InitGymMachineProducts(const std::vector<GymMachineData*>& machines);
    void InitLicesnes(const std::vector<ProductLicenseData*>& licenses);
    void InitFuelSupplyLicences(const std::vector<FuelSupplyLicenseData*>& licenses);
    void InitFuelOrdersProducts(const std::vector<FuelOrderData*>& orders);
    void InitGasPumpsUpgradesProducts(const std::vector<GasPumpUpgrade*>& upgrades);
    void InitCleaningFluidsOrdersProducts(const std::vector<CleaningFluidOrderData*>& orders);
    void InitSections(const std::vector<SectionData*>& sections);
    void InitServices(const std::vector<StoreService*>& services);

    void RefreshStoreProducts(const std::vector<ProductData*>& products);
    void RefreshGymMachines(const std::vector<GymMachineData*>& machines);
    void RefreshFuelOrders();
    void RefreshGasPumpUpgrades();
    void RenderFuelEntries();
    void RenderCleaningFluidsEntries();

private:
    void OnStart() override;

    bool hideOnlyMe = false;
};

}  // namespace game
