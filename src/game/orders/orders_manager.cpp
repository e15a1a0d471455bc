#include "game/orders/orders_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "game/environment/environment.h"
#include "game/manager/game_manager.h"
#include "game/orders/delivery_drop.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

/// Boxes land in waves, so that each wave has fallen some way before the next is made above it. A box with
/// its goods takes about a millisecond to make, and each wave saves the list of boxes.
constexpr double SecondsBetweenLandings = 0.25;
constexpr int MostBoxesPerLanding = 12;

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
    std::vector<CartEntry> saved = landing;
    saved.insert(saved.end(), orders.begin(), orders.end());
    DataSaver::Instance()->SaveOrders(saved, force);
}

void OrdersManager::OnFrame() {
    const double now = engine::Time().now;
    if (now - lastUpdateChange > updateTimeout) {
        lastUpdateChange = now;
        CountDown();
    }
    if (!landing.empty() && now - lastLanding >= SecondsBetweenLandings) {
        lastLanding = now;
        LandBoxes();
    }
}

void OrdersManager::CountDown() {
    std::vector<CartEntry> due;
    for (CartEntry& order : std::exchange(orders, {})) {
        (order.DecreaseTime(updateTimeout) ? due : orders).push_back(order);
    }
    if (due.empty()) return AnnounceNextDelivery();
    for (const CartEntry& order : due) Deliver(order);
}

void OrdersManager::Deliver(const CartEntry& order) {
    base::LogInfo("Spawning ordered products {0}", engine::Time().now);
    // Onto a pad where nothing is landing, the first boxes come in this frame.
    if (landing.empty()) lastLanding = engine::Time().now - SecondsBetweenLandings;
    landing.push_back(order);
    MainUi().ShowDeliveryReady();
}

/// Each box made is saved on the lot as it leaves its order, so that the save never holds it twice or not
/// at all. The file is written as each order ends.
void OrdersManager::LandBoxes() {
    Environment& environment = *Environment::Instance();
    bool delivered = false;
    for (int made = 0; made < MostBoxesPerLanding && !landing.empty(); ++made) {
        CartEntry& order = landing.front();
        if (order.amount > 0) {
            DropClearOfOthers(environment.SpawnSingleCardbox(order.Product()), *environment.CardboxSpawner);
            --order.amount;
        }
        if (order.amount <= 0) {
            landing.erase(landing.begin());
            delivered = true;
        }
    }
    environment.SaveCardboxes(false);
    SaveData(delivered);
}

void OrdersManager::AnnounceNextDelivery() const {
    MainUi().UpdateNextDelivery(GetFirstOrder());
}

}  // namespace game
