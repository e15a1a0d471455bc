/*
 * Runs the shop rows that sell a delivery of fuel or of cleaning fluid. `Init` binds a row to its
 * order data, and the update methods redraw from that. A click passes the checks on running orders
 * and trucks before any payment is tried, and the order itself is started by the callback given to
 * `TryBuyWithDollars`.
 */
#include "game/screens/shop/order_entries.h"

#include "engine/canvas/graphics.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/fuel_supply_license_data.h"
#include "game/fuel/tankers_manager.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"
#include "game/wash/cleaning_fluid.h"
#include "game/wash/cleaning_fluid_orders_manager.h"

namespace game {

namespace {

/// There is one slot for each supply, and an order holds it until its truck has unloaded.
bool IsBusy(const SupplyOrders& orders) {
    return orders.HasActiveOrder() || orders.TankerOnRoad();
}

}  // namespace

void BuyFuelOrderEntry::Init(IBuyable& item) {
    // The row keeps a bare pointer, so the order data must outlive it. An item of another type
    // throws `std::bad_cast`.
    fuelOrderData = &dynamic_cast<FuelOrderData&>(item);
    UpdateData();
    UpdateAvailable();
}

void BuyFuelOrderEntry::UpdateData() {
    const FuelSupplyLicenseData& license = *fuelOrderData->License;
    Name->SetText(fuelOrderData->GetName());
    Desc->SetText(fuelOrderData->GetDescription());
    Price->SetText(PriceText(fuelOrderData->unitPrice));
    RequiredLicense->SetText(Localized("UI_REQUIRED_FUEL_SUPPLY_LICENSE") + ": " +
                             NumberedText(license.GetName(), license.productId));
}

// Kept apart from the texts, so that `UpdateState` can follow the licence without rewriting
// labels. This switch is also what keeps the buy button away from a player without the licence.
void BuyFuelOrderEntry::UpdateAvailable() {
    const bool licensed = fuelOrderData->License->IsUnlocked();
    ownedLicenseGroup->SetActive(licensed);
    notOwnedLicenseGroup->SetActive(!licensed);
}

void BuyFuelOrderEntry::OnBuyClick() {
    PlayUi(UIClipType::CLICK);
    FuelOrdersManager& orders = *FuelOrdersManager::Instance();
    if (IsBusy(orders) || TankersManager::Instance()->HasAnyTankerIncomingOrTankingCistern()) return;
    // A failed purchase leaves here, so the completion sound is heard only after a successful one.
    if (!TryBuyWithDollars(fuelOrderData->unitPrice, [&] { orders.StartFuelOrder(*fuelOrderData); })) return;
    PlayUi(UIClipType::COMPLETED);
}

void BuyCleaningFluidOrderEntry::Init(IBuyable& item) {
    orderData = &dynamic_cast<CleaningFluidOrderData&>(item);
    UpdateData();
}

void BuyCleaningFluidOrderEntry::UpdateData() {
    Name->SetText(orderData->GetName());
    Desc->SetText(orderData->GetDescription());
    Price->SetText(PriceText(orderData->unitPrice));
}

void BuyCleaningFluidOrderEntry::OnBuyClick() {
    PlayUi(UIClipType::CLICK);
    CleaningFluidOrdersManager& orders = *CleaningFluidOrdersManager::Instance();
    if (IsBusy(orders) || TankersManager::Instance()->HasAnyWashingStationFillerIncomingOrTanking()) return;
    const CleaningFluidType& fluid = *orderData->cleaningFluidType;
    // Compares the present stock alone: at 100 of 100 the order is refused, at 99 it may go on.
    if (fluid.GetAmount() >= fluid.maxCapacity) return;
    if (!TryBuyWithDollars(orderData->unitPrice, [&] { orders.StartOrder(*orderData); })) return;
    PlayUi(UIClipType::COMPLETED);
}

}  // namespace game
