/*
 * Ties the countdown of SupplyOrders to cleaning fluid. StartOrder begins it with a random
 * delivery time, and the overrides supply the save record, the condition for delivery and the
 * truck itself.
 */
#include "game/wash/cleaning_fluid_orders_manager.h"

#include <algorithm>

#include "game/fuel/tankers_manager.h"
#include "game/save/data_saver.h"
#include "game/wash/cleaning_fluid.h"
#include "game/wash/washing_stations_manager.h"

namespace game {

void CleaningFluidOrdersManager::StartOrder(const game::CleaningFluidOrderData& order) {
    StartCountdown(order.productId, order.GetRandomDeliveryTime());
}

CleaningFluidOrderData* CleaningFluidOrdersManager::CleaningFluidOrderData() const {
    // An order id that matches no offer yields null, which CanDeliver treats as nothing to
    // deliver.
    const auto order = std::ranges::find(cleaningFluidOrdersData, OrderId(), &GeneralProduct::productId);
    return order == cleaningFluidOrdersData.end() ? nullptr : *order;
}

DeliverySaveTable CleaningFluidOrdersManager::LoadRecord() const {
    return DataSaver::Instance()->GetCleaningFluidDeliveryData();
}

void CleaningFluidOrdersManager::SaveRecord(int id, float remaining, bool onRoad) const {
    DataSaver::Instance()->SaveCleaningFluidDeliveryData(id, remaining, onRoad);
}

bool CleaningFluidOrdersManager::CanDeliver() const {
    // SendTruck dereferences both the order and a station, so it needs this to be true first.
    return CleaningFluidOrderData() && WashingStationsManager::Instance()->GetWashingStation();
}

void CleaningFluidOrdersManager::SendTruck() {
    TankersManager::Instance()->CreateWashingStationFillerAndStartHisMoveToWashingStation(
        *WashingStationsManager::Instance()->GetWashingStation(), *CleaningFluidOrderData());
}

}  // namespace game
