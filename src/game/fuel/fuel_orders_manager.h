#pragma once

#include "game/fuel/supply_orders.h"
#include "game/singleton/singleton.h"

namespace game {

class FuelOrderData;

/// The running fuel order, which ends with a tanker at the fuel's cistern.
class FuelOrdersManager final : public Singleton<FuelOrdersManager>, public SupplyOrders {
public:
    /// The caller has taken the price, and has seen that no order is counting down or on the road.
    void StartFuelOrder(const game::FuelOrderData& order);
    /// Null when there is none.
    game::FuelOrderData* FuelOrderData() const;

private:
    void OnFrame() override { CountDown(); }
    DeliverySaveTable LoadRecord() const override;
    void SaveRecord(int id, float remaining, bool onRoad) const override;
    bool CanDeliver() const override;
    void SendTruck() override;
    void OnCountdownEnded() override;
};

}  // namespace game
