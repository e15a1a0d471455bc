// A lot that has taken many deliveries at once: starting with it, and quitting while it loads.
#include <chrono>

#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "driver/saves.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "game/boxes/cardbox_general.h"
#include "game/orders/cart_entry.h"
#include "game/save/save_slots.h"
#include "game/support/shop_test.h"
#include "support/sanitizers.h"

namespace game {
namespace {

constexpr int Deliveries = 10;
constexpr float OrderSeconds = 5;
/// The boxes land, stop and are saved by the timed save.
constexpr double SecondsToSettle = 40;
/// A box with its goods takes about a millisecond to make, so that in this process, without the window whose
/// opening the bench adds to both, a thousand of them take about twice a start without them. Laid out one by
/// one, they took minutes.
constexpr double MostTimesThePlainStart = 5;
/// How soon a quit is answered, so the longest that a frame of the load may take.
constexpr double QuitSeconds = 1;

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

// One test, since the pile takes most of a minute to make.
TEST_F(DeliveryPileTest, APileThatDeliveriesLeftComesBackAsItLayQuicklyAndAQuitWhileItLoadsSavesNothing) {
    SaveTenDeliveries();
    Start();
    // The slower of two, as the machine may be busy with other work.
    const double plain = std::max(SecondsToRestart(), SecondsToRestart());
    RunSeconds(OrderSeconds + SecondsToSettle);
    const auto goods = Goods();
    const auto places = Places();
    ASSERT_GT(std::ranges::count_if(places, [](engine::Vec3 at) { return at.y > 1.5f; }), 0)
        << "The boxes should have piled up above the height at which single boxes rest.";

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        const double seconds = SecondsToRestart();
        EXPECT_LE(seconds, MostTimesThePlainStart * plain)
            << "the start without the boxes took " << plain << " s";
        EXPECT_EQ(Goods(), goods);
        const auto now = Places();
        ASSERT_EQ(now.size(), places.size());
        for (std::size_t box = 0; box < now.size(); ++box) {
            // One that the deliveries threw onto a roof is off the grounds, and comes back in the save area.
            if (content::site::Grounds.Contains(places[box]))
                EXPECT_LT(glm::distance(now[box], places[box]), 0.01f) << box;
        }
    }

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
        partly = restored > 0 && restored < places.size();
    }
    EXPECT_TRUE(partly) << "The boxes should come back over several frames, each of which answers a quit.";
    // Under a sanitizer every frame takes several times as long.
    if (!tests::Sanitized) EXPECT_LT(longestFrame, QuitSeconds) << "A quit during this frame waited for it.";
    engine::App().RequestQuit();
    engine::App().NotifyQuit();
    EXPECT_EQ(Slots(), slots) << "A quit during the load wrote a slot.";
}

}  // namespace
}  // namespace game
