/*
 * Takes one order through its countdown and its truck's journey until the delivery is registered.
 * Each change of stage is saved, so that `Init` can go on from the same stage after a restart.
 */
#include "game/fuel/supply_orders.h"

#include <cmath>

#include "engine/scene/time.h"
#include "game/save/save_records.h"

namespace game {
namespace {

constexpr float SecondsBetweenSaves = 10;

}  // namespace

void SupplyOrders::Init() {
    const DeliverySaveTable record = LoadRecord();
    orderId = record.IncomingDeliveryOrderId < 0 ? NoOrder : record.IncomingDeliveryOrderId;
    remainTime = lastRemainTimeSave = record.RemainTime;
    tankerOnRoad = record.TankerOnRoad;
    if (!HasOrder() && !tankerOnRoad) return;

    // An order that can no longer be delivered is cleared, so that it does not linger in the save.
    if (!CanDeliver()) {
        RegisterCompletedDelivery();
    } else if (tankerOnRoad) {
        SendTruck();
    } else if (remainTime <= 0) {
        EndCurrentOrder();
    }
}

void SupplyOrders::StartCountdown(int id, float seconds) {
    orderId = id;
    remainTime = seconds;
    Save();
    OnOrderStarted.Raise();
}

void SupplyOrders::CountDown() {
    if (!HasActiveOrder()) return;
    remainTime -= engine::Time().delta;
    if (remainTime <= 0) {
        // Limits the writes: after a save at 60 seconds, the next comes once fewer than 50 remain.
        EndCurrentOrder();
    } else if (std::abs(remainTime - lastRemainTimeSave) > SecondsBetweenSaves) {
        Save();
    }
}

void SupplyOrders::SpeedupCurrentOrder() {
    if (HasActiveOrder()) EndCurrentOrder();
}

void SupplyOrders::EndCurrentOrder() {
    remainTime = 0;
    tankerOnRoad = true;
    // Saved before the truck leaves, so that a restart finds it on the road.
    Save();
    OnCountdownEnded();
    SendTruck();
    OnOrderEnded.Raise();
}

void SupplyOrders::RegisterCompletedDelivery() {
    orderId = NoOrder;
    remainTime = 0;
    tankerOnRoad = false;
    Save();
}

void SupplyOrders::Save() {
    lastRemainTimeSave = remainTime;
    SaveRecord(orderId, remainTime, tankerOnRoad);
}

}  // namespace game
