// Boxes on the lot that lose what bears them, and a pile that deliveries leave coming to rest.
#include "driver/saves.h"
#include "engine/physics/rigid_body.h"
#include "game/boxes/cardbox_general.h"
#include "game/orders/cart_entry.h"
#include "game/orders/orders_manager.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using engine::Vec3;

/// The size of a box of goods.
constexpr Vec3 ItemBox{0.5f, 0.29f, 0.36f};
/// Between boxes that a heap at rest leaves, as they are saved.
constexpr float TouchingGap = 0.005f;
const Vec3 OnTheLot{-3, 0, -4};

bool IsAtRest(const CardboxGeneral& box) {
    return box.GetNode().Get<engine::RigidBody>()->Velocity() == Vec3();
}

class BoxesAtRestTest : public tests::ShopTest {
protected:
    /// A stack of boxes saved on the lot, from the bottom up.
    void SaveStack(Vec3 foot, int height) {
        std::vector<SaveValue> records;
        for (int i = 0; i < height; ++i) {
            const Vec3 at = foot + Vec3(0, ItemBox.y / 2 + i * (ItemBox.y + TouchingGap), 0);
            records.emplace_back(
                CardboxSaveTable{.ProductTypeId = Crisps, .ProductsNumber = 4, .Position = at});
        }
        SaveList(keys::Cardboxes, records);
    }

    /// The boxes, lowest first.
    static std::vector<CardboxGeneral*> Stack() {
        std::vector<CardboxGeneral*> boxes;
        for (const auto& box : Store().GetAllCardboxes()) boxes.push_back(box.Get());
        std::ranges::sort(boxes, {}, [](const CardboxGeneral* box) { return box->GetNode().Position().y; });
        return boxes;
    }
};

TEST_F(BoxesAtRestTest, TakingTheBottomBoxOfAStackLetsTheOthersDownOntoTheGround) {
    SaveStack(OnTheLot, 3);
    Start();
    const auto stack = Stack();
    ASSERT_EQ(stack.size(), 3u);
    stack[0]->Grab(false);
    RunSeconds(3);
    EXPECT_NEAR(stack[1]->GetNode().Position().y, ItemBox.y / 2, 0.02f);
    EXPECT_NEAR(stack[2]->GetNode().Position().y, ItemBox.y * 1.5f, 0.03f);
    EXPECT_TRUE(IsAtRest(*stack[1]) && IsAtRest(*stack[2]));
}

TEST_F(BoxesAtRestTest, BoxesOnACupboardThatIsPickedUpToBeMovedFallToTheGround) {
    constexpr float BoardThickness = 0.1f;
    Start();
    // The top board, on which a stack of two stands up out of the cupboard.
    std::optional<engine::Bounds> board;
    for (const auto& collider : Rack().GetNode().GetAllInChildren<engine::Collider>()) {
        const engine::Bounds bounds = collider->WorldBounds();
        if (bounds.max.y - bounds.min.y < BoardThickness && (!board || bounds.max.y > board->max.y))
            board = bounds;
    }
    ASSERT_TRUE(board);
    std::vector<CardboxGeneral*> boxes;
    for (int i = 0; i < 2; ++i) {
        CardboxGeneral& box = Store().SpawnCardbox(Product(Crisps)->cardboxTemplate, Product(Crisps), 4);
        const float y = board->max.y + ItemBox.y / 2 + i * (ItemBox.y + 0.01f);
        box.GetNode().SetPosition({board->Center().x, y, board->Center().z});
        boxes.push_back(&box);
    }
    RunSeconds(4);
    ASSERT_TRUE(IsAtRest(*boxes[1]));
    ASSERT_GT(boxes[1]->GetNode().Position().y, board->max.y + ItemBox.y);

    Rack().StartMoving();
    RunSeconds(3);
    for (const CardboxGeneral* box : boxes)
        EXPECT_LT(box->GetNode().Position().y, 1) << "it hangs where it lay";
}

/// Ten orders of a hundred boxes each, due together, so that they pile up in the yard as they land, until
/// it is full and the rest wait.
class DeliveryPileRestTest : public tests::ShopTest {
protected:
    static constexpr int Deliveries = 10;

    DeliveryPileRestTest() { firstSave = driver::FullStationSave(); }
};

TEST_F(DeliveryPileRestTest, ThePileThatDeliveriesLeaveComesWhollyToRestSoonAfterTheLastBoxLands) {
    constexpr double SecondsToRest = 20;
    std::vector<SaveValue> orders;
    for (int product = 0; product < Deliveries; ++product) {
        CartEntry order;
        order.productId = product;
        order.amount = CartEntry::MostBoxes;
        order.remainingOrderTime = 1;
        orders.emplace_back(order);
    }
    SaveList(keys::Orders, orders);
    Start();
    const std::size_t before = Store().GetAllCardboxes().size();
    const auto& manager = *OrdersManager::Instance();
    const auto done = [&] {
        return manager.Orders().empty() && (!manager.IsLanding() || manager.IsWaitingForRoom());
    };
    ASSERT_TRUE(RunUntil(done, 120));
    EXPECT_GT(Store().GetAllCardboxes().size() - before, std::size_t{200}) << "The yard holds a few hundred.";
    // Room that the settling pile makes is taken by the boxes that wait, so the last may land later.
    double quiet = 0;
    for (double waited = 0; quiet < SecondsToRest && waited < 6 * SecondsToRest; waited += 1) {
        const std::size_t count = Store().GetAllCardboxes().size();
        RunSeconds(1);
        quiet = Store().GetAllCardboxes().size() == count ? quiet + 1 : 0;
    }
    ASSERT_GE(quiet, SecondsToRest) << "Boxes kept landing.";
    const auto& boxes = Store().GetAllCardboxes();
    EXPECT_EQ(std::ranges::count_if(boxes, [](const auto& box) { return !IsAtRest(*box); }), 0);
}

}  // namespace
}  // namespace game
