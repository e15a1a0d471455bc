// The catalogue, orders, boxes, the warehouse and shelves.
#include <cerrno>

#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "engine/canvas/graphics.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/files.h"
#include "game/boxes/trash_bin.h"
#include "game/boxes/warehouse.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "game/environment/object_spawner.h"
#include "game/orders/cart_entry.h"
#include "game/orders/orders_manager.h"
#include "game/orders/product_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/shelving/pickup_products_from_shelf_addon.h"
#include "game/shelving/shelves_list.h"
#include "game/strings/localization_manager.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using enum ActionType;

// The helpers look their managers up anew at each call, so they also work after a restart in the
// middle of a test.
class StockTest : public tests::ShopTest {
protected:
    static ProductManager& Products() { return *ProductManager::Instance(); }
    static OrdersManager& Orders() { return *OrdersManager::Instance(); }
    // Gives an empty reference when the shelf has no label, which the test of the emptied shelf
    // relies on.
    static Ref<PriceLabel> LabelOf(Shelf& shelf) { return shelf.GetNode().GetInChildren<PriceLabel>(); }
    static Vec3 InsideWarehouse() { return content::site::Warehouse.position + Vec3(0, 0.5f, 1.5f); }

    // The times come in queue order, so one list shows how many orders are left as well as how
    // long each still waits.
    static std::vector<float> OrderTimes() {
        std::vector<float> times;
        for (const CartEntry& order : Orders().Orders()) times.push_back(order.RemainingOrderTime());
        return times;
    }

    // Builds an order with its countdown already set, for writing straight into a save without
    // going through the cart. The amount of 2 means that one delivered order shows up as two
    // boxes.
    static CartEntry Order(int productId, float seconds) {
        CartEntry order;
        order.productId = productId;
        order.remainingOrderTime = seconds;
        order.amount = 2;
        return order;
    }

    // Leaves the box loose in the world, unlike HoldBox, which puts it in the player's hands.
    static CardboxGeneral& DropBox(GeneralProduct* product, int count, Vec3 position) {
        CardboxGeneral& box = Store().SpawnCardbox(product->cardboxTemplate, product, count);
        box.GetNode().SetPosition(position);
        return box;
    }
};

// The upper limit is exclusive: exactly twice the market price is refused and a cent less is
// accepted. The starting price equals the unit price and counts as not set. The buy weight is
// still 0.5 at the limit, so a weight above zero does not mean that the price is acceptable.
TEST_F(StockTest, PriceIsAcceptableOnlyWhenSetAndBelowTwiceTheMarket) {
    Start();
    ProductData& product = *Product(Crisps);
    EXPECT_EQ(product.MyStorePrice(), product.unitPrice);
    EXPECT_FALSE(product.HasAvailablePrice());
    product.SetMyStorePrice(2 * product.marketPrice);
    EXPECT_FALSE(product.HasAvailablePrice());
    EXPECT_EQ(product.GetProductBuyWeight(), 0.5f);
    product.SetMyStorePrice(2 * product.marketPrice - 0.01f);
    EXPECT_TRUE(product.HasAvailablePrice());
}

TEST_F(StockTest, FirstCartIsPaidAtOnceAndArrivesLineByLine) {
    Start();
    const float dollars = Save().GetDollars();
    Products().AddToCart(Product(Crisps), 1);
    Products().AddToCart(FurnitureKind(RackKind), 1);
    Products().AddToCart(Product(Crisps), 2);
    ASSERT_TRUE(Products().CanBuyCurrentCart());
    Products().BuyCurrentCart();
    EXPECT_FLOAT_EQ(Save().GetDollars(),
                    dollars - 3 * Product(Crisps)->GetBoxPrice() - FurnitureKind(RackKind)->unitPrice);
    // The two crisps entries have merged into one order of three boxes. It comes after 5 seconds,
    // and the rack follows 5 seconds behind it.
    EXPECT_THAT(OrderTimes(), ElementsAre(5, 10));

    // Nothing has asked for a save, so the orders survive only if buying the cart wrote them to
    // disk.
    RestartAfterCrash();
    RunSeconds(6);
    ASSERT_THAT(Store().GetAllCardboxes(), SizeIs(3));
    EXPECT_EQ(Store().GetAllCardboxes()[0]->GetProductsNumber(), Product(Crisps)->boxNumber);
    // Together with the 6 seconds before, this makes 11, just past the 10 that the rack needs.
    RunSeconds(5);
    EXPECT_TRUE(driver::FindBoxOf(*FurnitureKind(RackKind)));
    EXPECT_EQ(CountOnDisk(keys::Orders), 0);
    // Three boxes of crisps and one with the rack. The counts come from the files, so delivery has
    // to move the goods from the saved orders to the saved boxes.
    EXPECT_EQ(CountOnDisk(keys::Cardboxes), 4);

    // One box more than the money left pays for.
    const int beyondMeans = static_cast<int>(Save().GetDollars() / Product(Crisps)->GetBoxPrice()) + 1;
    // Makes sure that the refusal below comes from the lack of money and not from the limit on
    // boxes in one entry.
    ASSERT_LE(beyondMeans, CartEntry::MostBoxes);
    Products().AddToCart(Product(Crisps), beyondMeans);
    EXPECT_FALSE(Products().CanBuyCurrentCart());
}

// Buying saves twice, first the orders and then the payment. When only the first save succeeds,
// the player has the goods coming and still has the money. With the steps swapped, the same
// failure would take the money and lose the order.
TEST_F(StockTest, CartCutOffAfterItsFirstWriteIsNotPaidForInVain) {
    Start();
    const float dollars = Save().GetDollars();
    Products().AddToCart(Product(Crisps), 1);
    int slotWrites = 0;
    base::Static<engine::WriteFaults>().inject = [&](engine::WriteStep step, const std::string& path) {
        const bool slot =
            step == engine::WriteStep::Open && path.find("supermarket_save") != std::string::npos;
        // The counter goes up only for openings of a save slot, because the left side is tested
        // first. Opening number 1 succeeds, and from number 2 on each one fails with EIO.
        return slot && ++slotWrites > 1 ? EIO : 0;
    };
    Products().BuyCurrentCart();
    // The second save tries every other slot, and then the newest through a write that leaves it whole when
    // it fails, before it gives up.
    ASSERT_EQ(slotWrites, 1 + 4);
    TakeErrors();

    RestartAfterCrash();
    EXPECT_THAT(OrderTimes(), SizeIs(1));
    EXPECT_EQ(Save().GetDollars(), dollars);
}

TEST_F(StockTest, LaterCartsQueueBehindAndWaitUpToTheCap) {
    SaveList(keys::Orders, {Order(Crisps, 40)});
    firstSave.Set(keys::OrderCounters, keys::DoneOrders, 50);
    Start();
    // So many entries stretch the queue far enough for the growing waits to meet their upper
    // limit.
    Orders().AddOrders(std::vector(100, CartEntry(Product(Cookies), 1)));
    const auto times = OrderTimes();
    std::vector<float> waits;
    // The first gap lies between the saved order and the first new one. If new orders were timed
    // from zero instead of from the end of the queue, that gap would be negative and the minimum
    // check would fail.
    for (std::size_t i = 1; i < times.size(); ++i) waits.push_back(times[i] - times[i - 1]);
    EXPECT_GE(std::ranges::min(waits), 4.99f);
    // This bounds the longest wait on both sides: from 2.01 seconds below longestDelivery to 0.01
    // above it.
    EXPECT_NEAR(std::ranges::max(waits), content::TheCatalogue().longestDelivery - 1, 1.01);
}

TEST_F(StockTest, SpeedingUpDeliversTheFirstOrderAndDroppedProductsAreSkipped) {
    // The order for the unknown product 9999 is dropped on loading with an error, which leaves 30
    // and 70 seconds.
    SaveList(keys::Orders, {Order(9999, 1), Order(Crisps, 30), Order(Cookies, 70)});
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("9999")));
    Orders().SpeedupOrders();
    // Speeding up takes the first order's remaining 30 seconds off the whole queue, so 70 becomes
    // 40. The boxes appear only once the game runs on, as the next check shows.
    EXPECT_THAT(OrderTimes(), ElementsAre(0, 40));
    EXPECT_THAT(Store().GetAllCardboxes(), IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(OrderTimes(), ElementsAre(39));
    EXPECT_THAT(Store().GetAllCardboxes(), SizeIs(2));
}

TEST_F(StockTest, SavedBoxesComeBackAndLostOnesReturnToTheDeliveryArea) {
    const auto box = [](int id, int count, Vec3 at) {
        return CardboxSaveTable{ProductType::StoreProduct, id, count, at};
    };
    // Up high with nothing under it but the floor far below, as on a roof: lost as well.
    SaveList(keys::Cardboxes, {box(Crisps, 3, {0, 1.49f, -5}), box(Cookies, 500, {0, -2, -5}),
                               box(9999, 1, {}), box(Crisps, 2, {0, 3, -7})});
    Start();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Not found product data for: product type: StoreProduct, id: 9999"));
    const auto boxes = Store().GetAllCardboxes();
    // The unknown record leaves no gap, so the fourth saved box is at index 2.
    ASSERT_THAT(boxes, SizeIs(3));
    EXPECT_EQ(boxes[0]->GetProductsNumber(), 3);
    EXPECT_LT(glm::distance(boxes[0]->GetNode().Position(), Vec3(0, 0, -5)), 0.3f);
    // The saved count of 500 is cut down to the number of spots in the box.
    EXPECT_EQ(boxes[1]->GetProductsNumber(), std::ssize(boxes[1]->spots));
    EXPECT_LT(glm::distance(boxes[1]->GetNode().Position(), content::site::DeliveryPad), 2);
    EXPECT_EQ(boxes[2]->GetProductsNumber(), 2);
    EXPECT_LT(glm::distance(boxes[2]->GetNode().Position(), content::site::DeliveryPad), 2);
}

TEST_F(StockTest, PlacingFillsTheAimedShelfAndAsksForAPriceWhenTheBoxIsEmpty) {
    Start();
    CardboxGeneral& box = HoldBox(Product(Crisps), 2);
    EXPECT_THAT(OfferedActions(), ElementsAre(OPEN, THROW));
    Hands().PerformAction(OPEN);
    // No shelf is aimed at yet, so placing must leave both items in the box.
    Hands().PerformAction(PLACE);
    EXPECT_EQ(box.GetProductsNumber(), 2);

    Player().Face(ShelfAt(2));
    EXPECT_THAT(OfferedActions(), ElementsAre(PLACE, CLOSE, THROW));
    Player().Perform(PLACE);
    EXPECT_EQ(LabelOf(ShelfAt(2))->Price->Text(), "-");
    // The label's collider stays off while the player holds the box and comes back on once the box
    // is thrown.
    EXPECT_FALSE(LabelOf(ShelfAt(2))->collid->IsEnabled());
    EXPECT_FALSE(MainUi().PriceScreen->IsVisible());
    // This takes the last of the two items. Only the empty box brings up the price screen; after
    // the first item it stayed hidden.
    Player().Perform(PLACE);
    driver::EnterPrice(Player(), 2.5f);
    EXPECT_EQ(LabelOf(ShelfAt(2))->Price->Text(), "$2.50");
    Hands().PerformAction(THROW);
    EXPECT_TRUE(LabelOf(ShelfAt(2))->collid->IsEnabled());

    Restart();
    EXPECT_THAT(ShelfAt(2).Products(), SizeIs(2));
    EXPECT_EQ(LabelOf(ShelfAt(2))->Price->Text(), "$2.50");
}

TEST_F(StockTest, BoxSaysWhyAShelfRefusesIt) {
    // Eight crisps fill a shelf, so shelf 0 has no room, shelf 1 holds another kind and shelf 2 is
    // left empty.
    SaveStock(Crisps, 8, 0);
    SaveStock(Cookies, 1, 1);
    Start();
    CardboxGeneral& crisps = HoldOpenBox(Product(Crisps), 1);
    EXPECT_THAT(crisps.GetCanPlaceInfo(ShelfAt(0)), Optional(EndsWith(Localized("HINT_NO_MORE_SPACE"))));
    EXPECT_THAT(crisps.GetCanPlaceInfo(ShelfAt(1)), Optional(EndsWith(Localized("HINT_MUST_BE_SAME"))));
    EXPECT_EQ(crisps.GetCanPlaceInfo(ShelfAt(2)), std::nullopt);

    auto& products = content::TheCatalogue().products;
    ProductData& chilled = *std::ranges::find(products, StorageType::Fridge, &ProductData::storageType);
    EXPECT_THAT(HoldOpenBox(&chilled, 1).GetCanPlaceInfo(ShelfAt(2)),
                Optional(EndsWith(Localized("FURNITURE_FRIDGE"))));
    // The same chilled product gets a different answer from an empty box: having nothing to place
    // is reported ahead of the wrong kind of furniture.
    EXPECT_EQ(HoldOpenBox(&chilled, 0).GetCanPlaceInfo(ShelfAt(2)), Localized("HINT_NO_MORE_PRODUCTS"));
}

TEST_F(StockTest, DamagedShelfRecordsLoseOnlyWhatDoesNotFit) {
    // The records break in different ways: a huge count, shelf indexes past the end and below
    // zero, an unknown product, and a second kind on a taken shelf.
    SaveStock(Crisps, 2'000'000'000, 0);
    SaveStock(Crisps, 1, 99);
    SaveStock(Crisps, 1, -1);
    SaveStock(9999, 1, 1);
    SaveStock(Cookies, 2, 2);
    SaveStock(Crisps, 1, 2);
    Start();
    EXPECT_THAT(ShelfAt(0).Products(), SizeIs(8));
    EXPECT_FALSE(ShelfAt(1).HasProducts());
    // The cookies were saved first and keep the shelf. Had the crisps been added as well, there
    // would be three items.
    EXPECT_THAT(ShelfAt(2).Products(), SizeIs(2));
}

TEST_F(StockTest, ShoppersGetOnlyPricedGoodsAndAnEmptiedShelfLosesItsLabel) {
    SaveStock(Crisps, 3, 0);
    SaveStock(Cookies, 3, 1);
    SavePrice(Cookies, "3");
    Start();
    ShelvesList& part = *Rack().ShelvesParts[0];
    EXPECT_THAT(Shop().GetAvailableProducts(), ElementsAre(Product(Cookies)));
    // Each call takes an item off the shelves, so the three cookies run out and the fourth call
    // finds nothing, although the unpriced crisps are still there.
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(part.GetRandomProductToBuy()->ProductData(), Product(Cookies));
    EXPECT_FALSE(part.GetRandomProductToBuy());
    RunFrames();
    EXPECT_FALSE(LabelOf(ShelfAt(1)));

    // The spot has to be read before the item is removed. Taking the middle one of three leaves a
    // hole, and the next item must fill that hole rather than go on at the end of the row.
    const auto gap = ShelfAt(0).Products()[1]->MySpot();
    ShelfAt(0).RemoveProduct(*ShelfAt(0).Products()[1]);
    EXPECT_TRUE(ShelfAt(0).GetNextSpot(Product(Crisps)) == gap);
}

TEST_F(StockTest, ItemsGoBackIntoABoxOfTheirOwnKindWhileItHasRoom) {
    SaveStock(Crisps, 3, 2);
    SaveStock(Cookies, 1, 3);
    Start();
    const auto canTake = [](Shelf& shelf) { return shelf.Products()[0]->CanBeInteracted(Hands()); };
    // With empty hands, using an item puts it into a new, open box of its kind. The second use
    // below therefore brings the count to 2.
    Player().Use(*ShelfAt(2).Products()[0]);
    const Ref<CardboxGeneral> box = Hands().GetGrabbedCardbox();
    ASSERT_TRUE(box && box->IsOpened());
    EXPECT_FALSE(canTake(ShelfAt(3)));

    Player().Use(*ShelfAt(2).Products()[0]);
    EXPECT_EQ(box->GetProductsNumber(), 2);
    // Items in the box must not keep active colliders.
    for (const auto& item : box->GetNode().GetAllInChildren<ShopProduct>())
        EXPECT_FALSE(item->Collider()->IsEnabled());

    // Shrinking the box to the two items it holds makes it full without having to fill it. The
    // third item then has to stay on the shelf, even when the pickup is called directly.
    box->spots.resize(2);
    EXPECT_FALSE(canTake(ShelfAt(2)));
    EXPECT_FALSE(PickupProductsFromShelfAddon::TryPickupProductFromShelf(*ShelfAt(2).Products()[0]));
    EXPECT_THAT(ShelfAt(2).Products(), SizeIs(1));
}

TEST_F(StockTest, BinTakesOnlyEmptyBoxesByHandOrByThrow) {
    Start();
    const Ref<CardboxGeneral> full = HoldBox(Product(Crisps), 1);
    Player().Use(Find<TrashBin>());
    EXPECT_TRUE(full->IsGrabbed());

    const Ref<CardboxGeneral> handed = HoldBox(Product(Crisps), 0);
    driver::BinCarriedBox(Player());
    // The box that remains is the full one, which the bin refused.
    EXPECT_THAT(Store().GetAllCardboxes(), SizeIs(1));

    const Ref<CardboxGeneral> dropped =
        DropBox(Product(Crisps), 0, content::site::Bin.position + Vec3(0, 1.8f, 0));
    RunSeconds(1.5);
    // These references turn empty once their boxes are destroyed, while the one to the full box
    // stays valid.
    EXPECT_FALSE(handed || dropped);
    EXPECT_TRUE(full);
}

TEST_F(StockTest, WarehouseTakesEachFilledBoxOnceAndNeverOutOfTheHand) {
    Start();
    // The extra collider lets one box touch the warehouse twice. It must still be stored as 5
    // crisps and not as 10.
    DropBox(Product(Crisps), 5, InsideWarehouse()).GetNode().Add<engine::BoxCollider>(Vec3(0.1f));
    DropBox(FurnitureKind(FridgeKind), 1, InsideWarehouse() + Vec3(1, 0, 0));
    DropBox(Product(Crisps), 0, InsideWarehouse() - Vec3(0.8f, 0, 0));
    StandAt(content::site::Warehouse.position);
    // The held box gets its collider as well, so that being carried is what keeps it out of the
    // warehouse.
    HoldBox(Product(Cookies), 4).HandleCollider(true);
    RunSeconds(0.5);
    EXPECT_THAT(Save().GetWarehouseProducts(), ElementsAre(FieldsAre(Crisps, 5)));
    EXPECT_THAT(Save().GetWarehouseFurniture(), ElementsAre(FieldsAre(FridgeKind, 1)));
    // The empty box and the one in the hand are left over.
    EXPECT_THAT(Store().GetAllCardboxes(), SizeIs(2));
}

TEST_F(StockTest, BoxHandedOutAtTheWarehouseIsSavedWithoutBeingCarried) {
    Start();
    StandAt(content::site::Warehouse.position - Vec3(0, 0, 3));
    // The spawner is chosen by the player's position, which is why the player is first put near
    // the warehouse.
    const auto box = Store().SpawnClosestSpawnerCardbox(Product(Crisps)->cardboxTemplate, Product(Crisps), 4);
    RunSeconds(1);
    EXPECT_LT(glm::distance(box->GetNode().Position(), content::site::Warehouse.position), 2.5f);
    // The box has never been picked up, so this save has to find it where it lies. The restart
    // then reads nothing but the files.
    Save().SaveData();
    RestartAfterCrash();
    EXPECT_EQ(driver::FindBoxOf(*Product(Crisps))->GetProductsNumber(), 4);
}

}  // namespace
}  // namespace game
