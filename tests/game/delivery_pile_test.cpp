// A lot that has taken many deliveries at once: starting with it, and quitting while it loads.
#include <chrono>

#include <gmock/gmock.h>

#include "driver/saves.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "game/boxes/cardbox_general.h"
#include "game/orders/cart_entry.h"
#include "game/save/save_slots.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

constexpr int Deliveries = 10;
constexpr float OrderSeconds = 5;
/// The boxes land, stop and are saved by the timed save.
constexpr double SecondsToSettle = 40;

/// The full station, which starts as the benchmark's does.
class DeliveryPileTest : public tests::ShopTest {
protected:
    DeliveryPileTest() { firstSave = driver::FullStationSave(); }

    /// Ten orders of a hundred boxes each, due together, so that they pile up on the pad as they land.
    void SaveTenDeliveries() {
        std::vector<SaveValue> orders;
        for (int product = 0; product < Deliveries; ++product) {
            CartEntry order;
            order.productId = product;
            order.amount = CartEntry::MostBoxes;
            order.remainingOrderTime = OrderSeconds;
            orders.emplace_back(order);
        }
        SaveList(keys::Orders, orders);
    }

    /// Items by product, in boxes and in the warehouse.
    static std::map<int, int> Goods() {
        std::map<int, int> goods;
        for (const auto& box : Store().GetAllCardboxes())
            goods[box->GetProductData()->ProductId()] += box->GetProductsNumber();
        for (const auto& stock : Save().GetWarehouseProducts()) goods[stock.ProductId] += stock.ProductCount;
        return goods;
    }

    static std::vector<engine::Vec3> Places() {
        std::vector<engine::Vec3> places;
        for (const auto& box : Store().GetAllCardboxes()) places.push_back(box->GetNode().Position());
        return places;
    }

    double SecondsToRestart() {
        const auto start = std::chrono::steady_clock::now();
        Restart();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static std::vector<std::optional<std::string>> Slots() {
        std::vector<std::optional<std::string>> slots;
        for (int slot = 0; slot < std::ssize(save_slots::saveNames); ++slot)
            slots.push_back(engine::ReadFile(save_slots::GetPath(slot)));
        return slots;
    }
};

TEST_F(DeliveryPileTest, APileThatDeliveriesLeftComesBackAsItLayAndEveryStartIsQuick) {
    SaveTenDeliveries();
    Start();
    const double plain = SecondsToRestart();
    RunSeconds(OrderSeconds + SecondsToSettle);
    const auto goods = Goods();
    const auto places = Places();
    ASSERT_EQ(std::ranges::count_if(places, [](engine::Vec3 at) { return at.y > 1.5f; }) > 0, true)
        << "The boxes should have piled up above the height at which single boxes rest.";

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        const double seconds = SecondsToRestart();
        EXPECT_LE(seconds, 2 * plain) << "the start without the boxes took " << plain << " s";
        EXPECT_EQ(Goods(), goods);
        const auto now = Places();
        ASSERT_EQ(now.size(), places.size());
        for (std::size_t box = 0; box < now.size(); ++box)
            EXPECT_LT(glm::distance(now[box], places[box]), 0.01f) << box;
    }
}

TEST_F(DeliveryPileTest, AQuitWhileThePileLoadsLeavesEverySaveAsItWas) {
    SaveTenDeliveries();
    Start();
    RunSeconds(OrderSeconds + SecondsToSettle);
    const std::size_t boxes = Store().GetAllCardboxes().size();
    engine::App().NotifyQuit();
    RestartRuntime();
    const auto slots = Slots();

    BootOnly();
    bool partly = false;
    double longestFrame = 0;
    for (int frame = 0; frame < 100 && !partly; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        longestFrame = std::max(
            longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const std::size_t restored = Store().GetAllCardboxes().size();
        partly = restored > 0 && restored < boxes;
    }
    EXPECT_TRUE(partly) << "The boxes should come back over several frames.";
    EXPECT_LT(longestFrame, 0.5);
    engine::App().RequestQuit();
    engine::App().NotifyQuit();
    const auto after = Slots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        EXPECT_EQ(after[slot].has_value(), slots[slot].has_value()) << slot;
        if (!after[slot] || !slots[slot] || *after[slot] == *slots[slot]) continue;
        ADD_FAILURE() << "slot " << slot << " was written";
    }
}

}  // namespace
}  // namespace game
