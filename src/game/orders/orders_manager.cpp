#include "game/orders/orders_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "game/environment/environment.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

void Deliver(const CartEntry& order) {
    base::LogInfo("Spawning ordered products {0}", engine::Time().now);
    Environment& environment = *Environment::Instance();
    for (int box = 0; box < order.Amount(); ++box) environment.SpawnSingleCardbox(order.Product());
    environment.SaveCardboxes(false);
    MainUi().ShowDeliveryReady();
}

}  // namespace

void OrdersManager::InitOrders() {
    orders.clear();
    for (const CartEntry& order : DataSaver::Instance()->LoadOrders()) {
        if (order.Product()) {
            orders.push_back(order);
        } else {
            base::LogError("Dropping the order of an unknown {0}, id: {1}", order.productType,
                           order.productId);
        }
    }
    base::LogInfo("Has loaded orders :{0}", orders.size());
}

void OrdersManager::AddOrders(const std::vector<CartEntry>& lines) {
    const auto cartsBought = static_cast<float>(DataSaver::Instance()->GetOrdersDone());
    const float longestWait = std::min(orderAwaitTimeMax + orderAwaitMaxChange * cartsBought, maxAwait);
    float arrival = orders.empty() ? 0 : orders.back().RemainingOrderTime();
    for (const CartEntry& line : lines) {
        arrival += base::Random().Range(nextOrderAwaitTimeMin, longestWait);
        orders.emplace_back(line).SetOrderTime(arrival);
    }
    AnnounceNextDelivery();
    SaveData(false);
}

void OrdersManager::UpdateOrders(float timePassed) {
    if (orders.empty()) return;
    for (CartEntry& order : orders) order.DecreaseTime(timePassed);
    AnnounceNextDelivery();
    SaveData(false);
}

void OrdersManager::SpeedupOrders() {
    if (!orders.empty()) UpdateOrders(orders.front().RemainingOrderTime());
}

void OrdersManager::SaveData(bool force) {
    DataSaver::Instance()->SaveOrders(orders, force);
}

void OrdersManager::OnFrame() {
    if (engine::Time().now - lastUpdateChange <= updateTimeout) return;
    lastUpdateChange = engine::Time().now;
    CountDown();
}

void OrdersManager::CountDown() {
    std::vector<CartEntry> due;
    for (CartEntry& order : std::exchange(orders, {})) {
        (order.DecreaseTime(updateTimeout) ? due : orders).push_back(order);
    }
    if (due.empty()) return AnnounceNextDelivery();
    std::ranges::for_each(due, Deliver);
    SaveData(true);
}

void OrdersManager::AnnounceNextDelivery() const {
    MainUi().UpdateNextDelivery(GetFirstOrder());
}

}  // namespace game
