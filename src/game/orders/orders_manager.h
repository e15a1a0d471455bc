#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/ref.h"
#include "game/orders/cart_entry.h"
#include "game/save/savable.h"
#include "game/singleton/singleton.h"

namespace engine {
struct Template;
}

namespace game {

class DeliveryYard;
class GeneralProduct;

/// Counts down the bought goods and delivers them as boxes, which are stacked in the delivery yard as what
/// they land on comes to rest. Boxes for which the yard has no room wait in their order. All times are in
/// seconds.
class OrdersManager final : public Singleton<OrdersManager>, public ISavable {
public:
    engine::Ref<DeliveryYard> Yard;
    float nextOrderAwaitTimeMin = 5;
    float orderAwaitTimeMax = 5;     ///< The longest wait for a line of the first cart.
    float orderAwaitMaxChange = 30;  ///< What each cart bought adds to that.
    float maxAwait = 180;
    float updateTimeout = 1;

    /// Those still to come, in the order of delivery.
    const std::vector<CartEntry>& Orders() const { return orders; }
    /// Whether boxes of an order that has come are still to land.
    bool IsLanding() const { return !landing.empty(); }
    /// Whether boxes that have come wait until the yard has room for them.
    bool IsWaitingForRoom() const { return waitingForRoom; }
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
    /// Answers whether the yard had a spot for the box.
    bool LandBox(GeneralProduct* product);
    void SetWaitingForRoom(bool waiting);
    void AnnounceNextDelivery() const;

    std::vector<CartEntry> orders;
    /// Due orders, each with the boxes of it that have still to land.
    std::vector<CartEntry> landing;
    double lastUpdateChange = 0;
    double lastLanding = 0;
    bool waitingForRoom = false;
    /// The space that a box made from each template fills around its node, unturned, measured as the first
    /// of them is made.
    std::unordered_map<const engine::Template*, engine::Bounds> boxShapes;
};

}  // namespace game
