#pragma once

#include <vector>

#include "game/fuel/supply_orders.h"
#include "game/singleton/singleton.h"

namespace game {

class CleaningFluidOrderData;

/// The running order of cleaning fluid, which ends with a filler truck at the wash.
class CleaningFluidOrdersManager final : public Singleton<CleaningFluidOrdersManager>, public SupplyOrders {
public:
    std::vector<game::CleaningFluidOrderData*> cleaningFluidOrdersData;  ///< What can be ordered.

    /// The caller has taken the price, and has seen that no order is counting down or on the road.
    void StartOrder(const game::CleaningFluidOrderData& order);
    /// Null when there is none.
    game::CleaningFluidOrderData* CleaningFluidOrderData() const;

private:
    void OnFrame() override { CountDown(); }
    DeliverySaveTable LoadRecord() const override;
    void SaveRecord(int id, float remaining, bool onRoad) const override;
    bool CanDeliver() const override;
    void SendTruck() override;
};

}  // namespace game
