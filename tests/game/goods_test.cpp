#include "driver/goods.h"

#include "game/boxes/cardbox_general.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/shop_product.h"
#include "game/environment/environment.h"
#include "game/shelving/shelf.h"
#include "game/support/station_test.h"

namespace tests {
namespace {

using namespace game;
using driver::CountGoodsInScene;
using driver::CountListedGoods;

/// A stocked shelf and a box on the pad, counted in the scene and on the game's lists.
class GoodsTest : public StationTest {
protected:
    static constexpr int Stock = 6;

    void SetUp() override {
        StartInBusiness();
        shelf = StockShelf(Stock);
        box = Environment::Instance()->SpawnSingleCardbox(&content::TheCatalogue().products.front());
    }

    static std::string Difference() {
        return driver::DescribeDifference(CountGoodsInScene(), CountListedGoods());
    }

    /// The difference that `count` nodes of `kind`, left in the scene and dropped from every list, make.
    static std::string Leaked(const std::string& kind, int count = 1) {
        const int listed = CountListedGoods()[kind];
        return base::Format("{0} {1} in the scene, {2} listed", listed + count, kind, listed);
    }

    static std::string ItemKind() { return "item " + content::TheCatalogue().products.front().GetName(); }

    engine::Ref<Shelf> shelf;
    engine::Ref<CardboxGeneral> box;
};

TEST_F(GoodsTest, ASaleTakesItsItemsOutOfTheSceneAndTheListsAlike) {
    EXPECT_EQ(Difference(), "");
    const int before = CountGoodsInScene()[ItemKind()];
    const Client shopper = SendShopper(2);
    Await("the shopper is at the till", [&] { return shopper->HasLaidProductsDown(); }, 120);
    EXPECT_EQ(Difference(), "") << "with the items on the counter";
    ServeAtTill();
    Await("the shopper has gone", [&] { return !shopper; });
    EXPECT_EQ(Difference(), "");
    EXPECT_EQ(CountGoodsInScene()[ItemKind()], before - 2);
}

TEST_F(GoodsTest, ASoldItemWhoseNodeStaysInTheSceneIsNamedWithBothCounts) {
    // What a shopper's pick does to the shelf, without the item ever leaving the scene.
    const engine::Ref<ShopProduct> sold = shelf->RemoveLastProduct();
    EXPECT_EQ(Difference(), Leaked(ItemKind()));
    ASSERT_TRUE(sold);
}

TEST_F(GoodsTest, ABoxOffThePadThatStaysInTheSceneIsNamedWithBothCounts) {
    const int items = box->GetProductsNumber();
    ASSERT_GT(items, 0);
    box->GetNode().SetParent(nullptr);
    // Its items are lost to the lists with it.
    EXPECT_EQ(Difference(),
              Leaked("box " + box->GetProductData()->GetName()) + ", " + Leaked(ItemKind(), items));
}

}  // namespace
}  // namespace tests
