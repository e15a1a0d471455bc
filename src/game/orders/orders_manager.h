#pragma once

#include <vector>

#include "game/orders/cart_entry.h"
#include "game/save/savable.h"
#include "game/singleton/singleton.h"

namespace game {

/// Counts down the bought goods and delivers them as boxes, which land in waves so that each falls clear of
/// the others. All times are in seconds.
class OrdersManager final : public Singleton<OrdersManager>, public ISavable {
public:
    float nextOrderAwaitTimeMin = 5;
    float orderAwaitTimeMax = 5;     ///< The longest wait for a line of the first cart.
    float orderAwaitMaxChange = 30;  ///< What each cart bought adds to that.
    float maxAwait = 180;
    float updateTimeout = 1;

    /// Those still to come, in the order of delivery.
    const std::vector<CartEntry>& Orders() const { return orders; }
    /// Whether boxes of an order that has come are still to land.
    bool IsLanding() const { return !landing.empty(); }
    /// Null without orders. Valid until the orders next change.
    const CartEntry* GetFirstOrder() const { return orders.empty() ? nullptr : &orders.front(); }

    void InitOrders();
    /// The lines arrive one after another, behind all earlier orders.
    void AddOrders(const std::vector<CartEntry>& lines);
    /// Delivers nothing itself: what falls due comes with the next tick.
    void UpdateOrders(float timePassed);
    /// Makes the first order due and moves the others up by as much.
    void SpeedupOrders();
    /// Saves the orders still to come and, before them, the boxes of those that are landing.
    void SaveData(bool force) override;

private:
    void OnFrame() override;
    void CountDown();
    void Deliver(const CartEntry& order);
    void LandBoxes();
    void AnnounceNextDelivery() const;

    std::vector<CartEntry> orders;
    /// Due orders, each with the boxes of it that have still to land.
    std::vector<CartEntry> landing;
    double lastUpdateChange = 0;
    double lastLanding = 0;
};

}  // namespace game
