#include "game/orders/orders_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/general_product.h"
#include "game/environment/cardbox_heap.h"
#include "game/environment/environment.h"
#include "game/manager/game_manager.h"
#include "game/orders/delivery_yard.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

/// Boxes land in waves, each on what has come to rest since the one before. A box with its goods takes
/// about a millisecond to make, and each wave saves the list of boxes.
constexpr double SecondsBetweenLandings = 0.25;
constexpr int MostBoxesPerLanding = 12;
/// While the yard is full, it is looked at less often: someone must first carry boxes away.
constexpr double SecondsBetweenLooksForRoom = 1;
/// Spots in turn that a box tries where something other than a box, such as the player, stands in the way.
constexpr int SpotTries = 4;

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
    const double interval = waitingForRoom ? SecondsBetweenLooksForRoom : SecondsBetweenLandings;
    if (!landing.empty() && now - lastLanding >= interval) {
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
    Yard->Survey(environment.GetAllCardboxes());
    bool delivered = false;
    int made = 0;
    while (made < MostBoxesPerLanding && !landing.empty()) {
        CartEntry& order = landing.front();
        if (order.amount > 0) {
            if (!LandBox(order.Product())) break;
            --order.amount;
            ++made;
        }
        if (order.amount <= 0) {
            landing.erase(landing.begin());
            delivered = true;
        }
    }
    if (made > 0 || landing.empty()) {
        SetWaitingForRoom(false);
    } else if (const auto shape = boxShapes.find(&landing.front().Product()->cardboxTemplate);
               shape != boxShapes.end()) {
        SetWaitingForRoom(!Yard->HasRoom(shape->second.Size()));
    }
    if (made == 0 && !delivered) return;
    environment.SaveCardboxes(false);
    SaveData(delivered);
}

bool OrdersManager::LandBox(GeneralProduct* product) {
    const engine::Template* recipe = &product->cardboxTemplate;
    if (const auto known = boxShapes.find(recipe);
        known != boxShapes.end() && !Yard->FindSpot(known->second.Size()))
        return false;
    CardboxGeneral& box = Environment::Instance()->SpawnSingleCardbox(product);
    engine::Node& node = box.GetNode();
    // Made unturned, so that its bounds are its own, around its node or to one side of it.
    const engine::Bounds made = BoundsOf(box).value_or(engine::Bounds{node.Position(), node.Position()});
    const engine::Bounds& shape =
        boxShapes.try_emplace(recipe, engine::Bounds{made.min - node.Position(), made.max - node.Position()})
            .first->second;
    for (int tries = 0; tries < SpotTries; ++tries) {
        const auto spot = Yard->FindSpot(shape.Size());
        if (!spot) break;
        const engine::Quat turn = engine::FromEuler({0, spot->yaw, 0});
        node.SetWorldPose({spot->middle - turn * shape.Center(), turn});
        if (FindTouching(box, 0).empty()) {
            Yard->Take(*spot, shape.Size());
            return true;
        }
        Yard->Block(*spot, shape.Size());
    }
    node.Destroy();
    return false;
}

void OrdersManager::SetWaitingForRoom(bool waiting) {
    if (std::exchange(waitingForRoom, waiting) == waiting) return;
    if (waiting) base::LogInfo("The delivery waits for room in the yard");
    MainUi().ShowDeliveryWaiting(waiting);
}

void OrdersManager::AnnounceNextDelivery() const {
    MainUi().UpdateNextDelivery(GetFirstOrder());
}

}  // namespace game
