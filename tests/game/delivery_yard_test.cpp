// Large deliveries stacked in the yard beside the pad: where they come to rest, and the boxes that wait for
// room.
#include "game/orders/delivery_yard.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "driver/saves.h"
#include "engine/canvas/view.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/product_data.h"
#include "game/orders/cart_entry.h"
#include "game/orders/orders_manager.h"
#include "game/screens/dialogs/next_delivery_screen.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

namespace site = content::site;
using engine::Vec3;

constexpr float DueSeconds = 2;

/// Half a car's width and a little more: a box whose middle is this close to a car's path is in its way.
constexpr float LaneHalfWidth = 1.4f;
/// In front of the door and the warehouse's gate, where people and boxes come and go, and beside the door,
/// against the shop's windows and its east wall.
constexpr float DoorReach = 1.5f;
constexpr float GateHalfWidth = 1.7f, GateReach = 2.5f;
constexpr float WallReach = 0.3f;

float DistanceToPath(Vec3 point, const std::vector<Vec3>& path) {
    const engine::Vec2 flat{point.x, point.z};
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const engine::Vec2 a{path[i - 1].x, path[i - 1].z}, b{path[i].x, path[i].z};
        const float along =
            glm::clamp(glm::dot(flat - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(flat, a + along * (b - a)));
    }
    return nearest;
}

/// What a box at that place is in the way of; empty where it is out of the way.
std::string InTheWayOf(Vec3 at) {
    std::vector<site::Routes> routes{site::WashRoutes(), site::TankerRoutes()};
    for (const site::Spot& pump : site::Pumps) routes.push_back(site::PumpRoutes(pump));
    for (const site::Routes& route : routes) {
        if (DistanceToPath(at, route.in) < LaneHalfWidth || DistanceToPath(at, route.out) < LaneHalfWidth)
            return "a lane";
    }
    if (std::abs(at.x - site::DoorX) < site::DoorWidth / 2 + DoorReach && at.z < 0 && at.z > -DoorReach)
        return "the door";
    if (std::abs(at.x - site::Warehouse.position.x) < GateHalfWidth + WallReach && at.z < 0 &&
        at.z > -GateReach)
        return "the warehouse's gate";
    const bool atTheFront = at.x > site::DoorX && at.x < site::ShopHalfWidth + WallReach && at.z > -WallReach;
    if (atTheFront || (at.x < site::ShopHalfWidth + WallReach && at.z > 0)) return "the shop's windows";
    return {};
}

class DeliveryYardTest : public tests::ShopTest {
protected:
    static OrdersManager& Orders() { return *OrdersManager::Instance(); }
    static int Boxes() { return static_cast<int>(Store().GetAllCardboxes().size()); }
    static bool IsWaitingShown() {
        const auto& panel = Find<NextDeliveryScreen>();
        return panel.IsVisible() && panel.DeliveryWaiting->IsShowingOrVisible();
    }

    void SaveDueOrders(std::vector<CartEntry> lines) {
        std::vector<SaveValue> orders;
        for (CartEntry& line : lines) {
            line.remainingOrderTime = DueSeconds;
            orders.emplace_back(line);
        }
        SaveList(keys::Orders, orders);
    }

    /// Until every box has landed or those left wait for room.
    void RunUntilLandedOrWaiting(double seconds) {
        Player().WaitUntil(
            "the boxes landing",
            [] {
                return Orders().Orders().empty() && (!Orders().IsLanding() || Orders().IsWaitingForRoom());
            },
            seconds);
    }
};

/// The most boxes that the late-game player's money buys: the cheapest products first, a full line of each.
std::vector<CartEntry> LargestAffordableOrder(float dollars) {
    std::vector<ProductData*> products;
    for (ProductData& product : content::TheCatalogue().products) products.push_back(&product);
    std::ranges::sort(products, {}, [](ProductData* product) { return CartEntry(product, 1).GetPrice(); });
    std::vector<CartEntry> lines;
    for (ProductData* product : products) {
        const int boxes =
            std::min(CartEntry::MostBoxes, static_cast<int>(dollars / CartEntry(product, 1).GetPrice()));
        if (boxes == 0) break;
        lines.emplace_back(product, boxes);
        dollars -= lines.back().GetPrice();
    }
    return lines;
}

// Workers take boxes from the pile meanwhile, and those above fall.
TEST_F(DeliveryYardTest, TheLargestAffordableOrderStacksClearOfTheLanesTheDoorAndTheGateAndTheRestWaits) {
    constexpr double SecondsToLand = 240, SecondsToSettle = 15;
    firstSave = driver::FullStationSave();
    const auto order = LargestAffordableOrder(*firstSave.Find<float>(keys::Player, keys::Dollars));
    int ordered = 0;
    for (const CartEntry& line : order) ordered += line.Amount();
    SaveDueOrders(order);
    Start();
    RunUntilLandedOrWaiting(DueSeconds + SecondsToLand);
    RunSeconds(SecondsToSettle);

    ASSERT_TRUE(Orders().IsWaitingForRoom()) << ordered << " boxes should not all fit on and about the pad";
    EXPECT_TRUE(IsWaitingShown());
    float highest = 0;
    int astray = 0;
    for (const auto& box : Store().GetAllCardboxes()) {
        const Vec3 at = box->GetNode().Position();
        highest = std::max(highest, at.y);
        if (const std::string where = InTheWayOf(at); !where.empty() && ++astray <= 5)
            ADD_FAILURE() << "A box rests in the way of " << where << " at " << engine::VectorText(at);
    }
    EXPECT_EQ(astray, 0);
    EXPECT_LT(highest, site::ShopHeight - 0.5f) << "The pile should stand lower than the shop.";
}

// A quit while boxes wait, and the room that a player makes by carrying boxes away.
TEST_F(DeliveryYardTest, BoxesThatWaitForRoomAreKeptOverAQuitAndLandOnceThereIsRoom) {
    constexpr int Ordered = 40;
    constexpr double SecondsToFill = 20, SecondsToLand = 30;
    CartEntry crisps;
    crisps.productId = Crisps;
    crisps.amount = Ordered;
    SaveDueOrders({crisps});
    Start();
    // A yard of four boxes side by side, two high.
    DeliveryYard& yard = *Orders().Yard;
    const engine::Vec2 pitch = yard.Pitch;
    yard.Area = {site::DeliveryPad, site::DeliveryPad + Vec3(2 * pitch.x, 0.6f, 2 * pitch.y)};
    yard.EdgeTop = yard.Area.max.y;
    Player().WaitUntil("a full yard", [] { return Orders().IsWaitingForRoom(); }, DueSeconds + SecondsToFill);
    const int landed = Boxes();
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, Ordered);
    EXPECT_TRUE(IsWaitingShown());
    RunSeconds(2);
    EXPECT_EQ(Boxes(), landed) << "boxes landed in a full yard";

    Restart();
    Player().WaitUntil("the rest", [] { return Boxes() >= Ordered; }, SecondsToLand);
    RunSeconds(2);
    EXPECT_EQ(Boxes(), Ordered);
    EXPECT_FALSE(Orders().IsLanding());
    EXPECT_FALSE(IsWaitingShown());
    EXPECT_EQ(CountOnDisk(keys::Orders), 0);
    EXPECT_EQ(CountOnDisk(keys::Cardboxes), Ordered);
}

}  // namespace
}  // namespace game
