/*
 * Plays whole chores of running the shop, from ordering goods to serving clients, storing stock
 * and rebuilding the floor, through the driver and the player's own gestures. Three of the tests
 * then restart the game and compare the save and the rebuilt shop with what was done before. The
 * order of the steps carries meaning: goods are ordered before they are fetched, and amounts to
 * compare are read before the restart.
 */
#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "driver/chores_office.h"
#include "driver/chores_screens.h"
#include "engine/canvas/controls.h"
#include "engine/platform/application.h"
#include "game/boxes/warehouse.h"
#include "game/checkout/checkout.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/open_shop.h"
#include "game/screens/actions_screen.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/warehouse_screen.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::SizeIs;
using enum ActionType;

/// Everything here is done with the pointer and the keys alone.
class ShopkeepingTest : public tests::ShopTest {};

TEST_F(ShopkeepingTest, GoodsGoFromOrderToShelfToTillAndTheDayEnds) {
    // Shoppers come only once there has been a sale, so one is put into the save beforehand.
    SetSaved(keys::Checkouts, 1);
    Start();
    driver::OrderBoxes(Player(), *Product(Cookies));
    driver::Restock(Player(), *Product(Cookies));
    EXPECT_THAT(Store().GetAllCardboxes(), SizeIs(0));
    Player().Use(*Shop().OpenBadge);

    driver::SitAtTill(Player());
    while (Save().GetStoreLevel() == 0) driver::ServeClient(Player());
    // The condition does work of its own: on each check it serves whoever is at the till, so the
    // queue keeps moving until the day can be ended.
    Player().WaitUntil(
        "the night",
        [&] {
            if (driver::Till().CurrentClient()) driver::ServeClient(Player());
            return MainUi().ActionsScreen->EndDayAction->IsActiveSelf();
        },
        900);
    // Both ways of paying must have come up during the day, or the test has covered only half of
    // the till.
    EXPECT_TRUE(WasLogged("Card payment required and paid") && WasLogged("Cash payment required and paid"));
    Player().Click(*MainUi().ActionsScreen->EndDayAction);
    RunSeconds(1);
    // Read after the day has ended, so that the amount is final and the restart must bring back
    // exactly this.
    const float dollars = Save().GetDollars();

    Restart();
    EXPECT_EQ(Save().GetDollars(), dollars);
    EXPECT_GE(Save().GetStoreLevel(), 1);
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayNumber(), 1u);
    EXPECT_TRUE(Product(Cookies)->HasAvailablePrice());
}

TEST_F(ShopkeepingTest, StockGoesIntoTheWarehouseAndComesOutAgain) {
    Start();
    driver::OrderBoxes(Player(), *Product(Crisps));
    driver::FetchBox(Player(), *Product(Crisps));
    driver::ThrowCarriedBoxIntoWarehouse(Player());
    EXPECT_THAT(Store().GetAllCardboxes(), SizeIs(0));

    Restart();
    // One entry with the product and its 8 pieces: the whole content of the box that was thrown
    // in.
    EXPECT_THAT(Save().GetWarehouseProducts(), ElementsAre(testing::FieldsAre(Crisps, 8)));
    driver::OpenWarehouse(Player());
    Player().Click("TakeButton");
    Restart();
    // The 8 pieces are back in a box and gone from the warehouse, so the stock is neither lost nor
    // doubled by the two restarts.
    EXPECT_EQ(driver::FindBoxOf(*Product(Crisps))->GetProductsNumber(), 8);
    EXPECT_THAT(Save().GetWarehouseProducts(), SizeIs(0));
}

// Close up the shed fills the view, so that a press anywhere to turn would tap it: the player steps back
// first.
TEST_F(ShopkeepingTest, TurningAwayFromTheShedCloseUpOpensNothing) {
    Start();
    const Vec3 gate = content::site::Warehouse.position;
    StandAt(gate - Vec3(0, 0, 0.4f));
    Player().RunFrames(2);
    // Without this the test could pass from a spot where the shed was never in focus.
    ASSERT_EQ(Hands().Focus(), &Find<Warehouse>());
    Player().LookAt(content::site::DeliveryPad);
    EXPECT_FALSE(MainUi().WarehouseScreen->IsVisible());
    EXPECT_NE(Hands().Focus(), &Find<Warehouse>());
}

TEST_F(ShopkeepingTest, ShopGrowsByALicenceASectionAndFurniture) {
    SetSaved(keys::Dollars, 5000.0f);
    SetSaved(keys::StoreLevel, 3);
    SetSaved(keys::Checkouts, 30);
    Start();
    driver::BuyLicense(Player(), content::TheCatalogue().productLicenses[1]);
    driver::BuyNextSection(Player());
    driver::OrderBoxes(Player(), *FurnitureKind(FridgeKind));
    driver::FetchBox(Player(), *FurnitureKind(FridgeKind));
    // 1.5 beyond the depth of the first shop, so the section must be bought before the fridge can
    // be unpacked here.
    const Vec3 inAnnex{-2, 0, content::site::ShopBaseDepth + 1.5f};
    driver::UnpackFurniture(Player(), inAnnex, engine::axis::Forward);

    // The rack is cupboard 0 and the new fridge cupboard 1. It was set down facing forward, and
    // one turn to the left brings its yaw from 0 to 270.
    Player().LongPress(*Shop().GetCupboards().at(1)->Shelves().at(2));
    Player().Perform(ROTATE_LEFT);
    Player().Perform(PLACE);

    Player().LongPress(ShelfAt(2));
    Player().Perform(PACK);
    // Read after all purchases and before the sale, so the difference is the sale alone: a rack
    // with a unit price of 200 would bring 150.
    const float dollars = Save().GetDollars();
    Player().Perform(SELL);
    Player().Click(MainUi().AcceptOrRejectDialog->acceptButton->GetNode());

    Restart();
    EXPECT_THAT(Save().GetUnlockedLicenses(), ElementsAre(0, 1));
    EXPECT_EQ(Save().GetStoreEnlargements(), 1);
    EXPECT_NEAR(Save().GetDollars(), dollars + 0.75 * FurnitureKind(RackKind)->unitPrice, 0.5);
    EXPECT_THAT(Store().GetAllCardboxes(), SizeIs(0));
    // With the rack sold, the fridge has moved from index 1 to 0.
    ASSERT_THAT(Shop().GetCupboards(), SizeIs(1));
    const engine::Node& fridge = Shop().GetCupboards()[0]->GetNode();
    EXPECT_GT(fridge.Position().z, content::site::ShopBaseDepth);
    EXPECT_NEAR(fridge.EulerAngles().y, 270, 0.1);
}

}  // namespace
}  // namespace game
