/*
 * Fits fuel orders into the countdown of SupplyOrders. StartFuelOrder hands over an id and a time,
 * and the overrides load and save the record, tell whether the load has a cistern to go to and
 * send the tanker. The order itself is looked up by id in FuelSupplyManager.
 */
#include "game/fuel/fuel_orders_manager.h"

#include "base/random.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/tankers_manager.h"
#include "game/save/data_saver.h"

namespace game {
namespace {

/// A new player is not kept waiting.
float FirstDeliveryTime() {
    return static_cast<float>(base::Random().Range(5, 7));
}

}  // namespace

// Within this class the bare name FuelOrderData means the member function, so the type needs its
// namespace.
void FuelOrdersManager::StartFuelOrder(const game::FuelOrderData& order) {
    // The count rises when a countdown ends, not when an order starts.
    const bool isFirst = DataSaver::Instance()->GetFuelOrders() == 0;
    StartCountdown(order.productId, isFirst ? FirstDeliveryTime() : order.GetRandomDeliveryTime());
}

FuelOrderData* FuelOrdersManager::FuelOrderData() const {
    const auto* order = FuelSupplyManager::Instance()->FuelSuppliesMap().Find(OrderId());
    return order ? *order : nullptr;
}

DeliverySaveTable FuelOrdersManager::LoadRecord() const {
    return DataSaver::Instance()->GetFuelDeliveryData();
}

void FuelOrdersManager::SaveRecord(int id, float remaining, bool onRoad) const {
    DataSaver::Instance()->SaveFuelDeliveryData(id, remaining, onRoad);
}

bool FuelOrdersManager::CanDeliver() const {
    return FuelOrderData() && CisternsManager::Instance()->FindCisternWithFuelType(*FuelOrderData());
}

void FuelOrdersManager::SendTruck() {
    // Both dereferences count on what CanDeliver checks: a known order and a cistern for its fuel.
    const game::FuelOrderData& order = *FuelOrderData();
    FuelCistern& cistern = *CisternsManager::Instance()->FindCisternWithFuelType(order);
    TankersManager::Instance()->CreateTankerAndStartHisMoveToCistern(cistern, order);
}

void FuelOrdersManager::OnCountdownEnded() {
    DataSaver::Instance()->IncreaseFuelOrders();
}

}  // namespace game
