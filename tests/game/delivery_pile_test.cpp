// Deliveries landing on the pad, and a lot that has taken many of them at once: starting with it, and
// quitting while it loads.
#include <chrono>
#include <unordered_set>

#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "driver/saves.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/cardbox_heap.h"
#include "game/orders/cart_entry.h"
#include "game/save/save_slots.h"
#include "game/support/save_files.h"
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
        // The top of the pile among them, which stands higher than a storey.
        for (std::size_t box = 0; box < now.size(); ++box)
            EXPECT_LT(glm::distance(now[box], places[box]), 0.01f)
                << box << " lay at " << places[box].y << " m";
    }

    engine::App().NotifyQuit();
    RestartRuntime();
    const auto slots = tests::SlotFiles();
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
    EXPECT_EQ(tests::SlotFiles(), slots) << "A quit during the load wrote a slot.";
}

/// A returning player's lot, which holds no boxes.
class DeliveryTest : public tests::ShopTest {
protected:
    static constexpr float DueSeconds = 2;

    void SaveDueOrder(int boxes) {
        CartEntry order;
        order.productId = Crisps;
        order.amount = boxes;
        order.remainingOrderTime = DueSeconds;
        SaveList(keys::Orders, {order});
    }

    static int Boxes() { return static_cast<int>(Store().GetAllCardboxes().size()); }

    /// Until the boxes on the lot are more than `after` but not yet `all`.
    void RunUntilPartlyLanded(int after, int all) {
        Player().WaitUntil("boxes landing", [=] { return Boxes() > after && Boxes() < all; }, 10);
    }

    /// How far the box lies out from the pad's edge along x or z; less than nothing on the pad.
    static float BeyondThePad(const CardboxGeneral& box) {
        const engine::Vec3 from = box.GetNode().Position() - content::site::DeliveryPad;
        return std::max(std::abs(from.x), std::abs(from.z)) - content::site::DeliveryPadSize.x / 2;
    }
};

TEST_F(DeliveryTest, AHundredBoxesLandEachClearOfTheOthersAndStayOnAndAboutThePad) {
    /// A box is made inside another when the two overlap by more than this.
    constexpr float Sunk = 0.01f;
    constexpr float AboutThePad = 1.25f;
    constexpr double SecondsToLand = 10, SecondsToSettle = 10;
    SaveDueOrder(CartEntry::MostBoxes);
    Start();
    std::unordered_set<const CardboxGeneral*> seen;
    int madeInside = 0;
    const auto watch = [&] {
        for (const auto& box : Store().GetAllCardboxes())
            if (seen.insert(box.Get()).second && !FindTouching(*box, -Sunk).empty()) ++madeInside;
        return std::ssize(seen) == CartEntry::MostBoxes;
    };
    ASSERT_TRUE(Player().TryWaitUntil(watch, DueSeconds + SecondsToLand)) << seen.size() << " boxes landed";
    EXPECT_EQ(madeInside, 0) << "boxes were made inside others, and burst out of them";

    RunSeconds(SecondsToSettle);
    for (const auto& box : Store().GetAllCardboxes())
        EXPECT_LE(BeyondThePad(*box), AboutThePad) << engine::VectorText(box->GetNode().Position());
}

// A slot is written at once for money, and when the game quits.
TEST_F(DeliveryTest, AnOrderSavedWhileItLandsComesBackWithEachBoxOnce) {
    constexpr int Ordered = CartEntry::MostBoxes;
    SaveDueOrder(Ordered);
    Start();
    RunUntilPartlyLanded(0, Ordered);
    Save().SaveData();
    RestartAfterCrash();
    RunUntilPartlyLanded(Boxes(), Ordered);
    Restart();
    Player().WaitUntil("the rest of the order", [] { return Boxes() >= Ordered; }, 10);
    RunSeconds(1);

    EXPECT_EQ(Boxes(), Ordered);
    for (const auto& box : Store().GetAllCardboxes())
        EXPECT_EQ(box->GetProductsNumber(), Product(Crisps)->AmountInBox());
    EXPECT_EQ(CountOnDisk(keys::Orders), 0);
    EXPECT_EQ(CountOnDisk(keys::Cardboxes), Ordered);
}

}  // namespace
}  // namespace game
