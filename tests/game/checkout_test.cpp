/*
 * Drives the till through whole sales and its edge cases: cash, card, change, the queue, the
 * counter's spots and the player's seat. A shopper is sent to the rack, game time runs until goods
 * lie on the counter, the goods are scanned, and the client then holds out a payment that is
 * settled in cash or by card. Results are read mostly from the money earned since the start, the
 * count of checkouts and the labels on the till. Stock and price are saved before the game starts,
 * and the opening balance is noted after it.
 */
#include "game/checkout/checkout.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/localization/localization.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "game/orders/product_manager.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_spawner.h"
#include "game/shoppers/store_client.h"
#include "game/shoppers/walking_client.h"
#include "game/strings/localization_manager.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using driver::Till;
using engine::Ref;
using testing::ElementsAre;

class CheckoutTest : public tests::ShopTest {
protected:
    static constexpr float Price = 2.5f;

    void SetUp() override {
        SaveStock(Crisps, 8, 0);
        SavePrice(Crisps, "2.5");
        Start();
        Game().levelUpDatas = {{1000}};
        dollarsAtStart = Save().GetDollars();
    }

    // The net change in money, so change given in excess lowers it.
    float Earned() const { return Save().GetDollars() - dollarsAtStart; }

    static StoreClient& SpawnPerson() {
        return *ClientManager::Instance()
                    ->ClientSpawner->SpawnPerson(*Shop().DoorPoint)
                    .GetNode()
                    .Get<StoreClient>();
    }

    // Returns as soon as the shopper has set off. The goods reach the counter later, when
    // WaitForGoods or a driver call lets time run.
    static StoreClient& SendShopper(int items) {
        StoreClient& shopper = SpawnPerson();
        EXPECT_TRUE(shopper.GoToFirstCupboard(*Rack().ShelvesParts[0], items));
        return shopper;
    }

    // The extra 0.6 seconds after the first product let the rest of the purchase arrive. A failed
    // ASSERT leaves only this helper, so the calling test carries on.
    void WaitForGoods() {
        ASSERT_TRUE(RunUntil([] { return !Till().CheckoutedProducts().empty(); }));
        RunSeconds(0.6);
    }

    /// Leaves the client with its payment held out.
    StoreClient& ScanAll() {
        // Works from the back of the list until it is empty, which relies on each scan taking its
        // product off the list.
        WaitForGoods();
        while (!Till().CheckoutedProducts().empty())
            Till().CheckoutedProducts().back()->TryForceScanProduct();
        return *Till().CurrentClient();
    }

    // Hands over any amount in one piece, with a callback that does nothing, so tests aren't tied
    // to the coins and notes on the screen.
    static void Give(float value) {
        Till().AddMoreChange({"Money", [](engine::Node&) {}}, value);
    }

    float dollarsAtStart = 0;
};

TEST_F(CheckoutTest, PlayerServesCashThenCardAtThePricesTheGoodsWereTakenAt) {
    driver::SitAtTill(Player());
    EXPECT_THAT(OfferedActions(), ElementsAre(ActionType::LEAVE));
    SendShopper(3);
    WaitForGoods();
    // The price changes after the first shopper took three items, so that sale still brings 3 x
    // 2.50 = 7.50. The next shopper takes two at the new price and pays 2 x 1.37 = 2.74.
    Product(Crisps)->SetMyStorePrice(1.37f);
    driver::ServeClient(Player());
    EXPECT_NEAR(Earned(), 3 * Price, 0.001);

    SendShopper(2);
    driver::ServeClient(Player());
    EXPECT_TRUE(WasLogged("Card payment required and paid: 2.74 2.74"));
    EXPECT_NEAR(Earned(), 3 * Price + 2.74, 0.001);
    EXPECT_EQ(Save().GetCheckouts(), 2);
    RunSeconds(1);
    EXPECT_EQ(Till().toPayAmount->Text(), "$0.00");
    EXPECT_EQ(Till().TerminalValue->Text(), "");

    Player().Perform(ActionType::LEAVE);
    EXPECT_FALSE(Till().PlayerInCheckout() || Body().AreControlsLocked());
}

TEST_F(CheckoutTest, PaymentScreenLeavesTheAmountsOnTheRegisterInView) {
    driver::SitAtTill(Player());
    SendShopper(1);
    ScanAll().PaymentObject()->OnInteraction(true);
    RunSeconds(1);
    const engine::Node& total = Till().toPayAmount->GetNode();
    // The right end of the total's rectangle, projected to the screen, has to lie left of the 100
    // note's left edge.
    const engine::Vec3 lastDigit =
        total.ToWorld({total.Get<engine::RectTransform>()->LocalRect().Max().x, 0, 0});
    EXPECT_LT(Hands().PlayerCamera->WorldToScreen(lastDigit).x,
              RectOf(*driver::FindWidget("Money100")).ScreenRect().x);
}

TEST_F(CheckoutTest, TheBillsForecourtLinesFollowTheLanguageDuringASale) {
    SendShopper(1);
    ScanAll().PaymentObject()->OnInteraction(true);
    // The payment screen is already open when the language changes, so the labels must follow
    // without a new sale. The loop ends on language 2, which the last expectation relies on.
    for (const int language : {1, 2}) {
        engine::Strings().Select(language);
        EXPECT_EQ(Till().fuelingLabel->Text(), Localized("UI_FUEL_INFO") + " -");
        EXPECT_EQ(Till().washingLabel->Text(), Localized("UI_WASHING_INFO") + " -");
    }
    EXPECT_EQ(Till().fuelingLabel->Text(), "Combustible -");
}

TEST_F(CheckoutTest, GoodsCannotBeScannedFromOutsideTheSeat) {
    SendShopper(1);
    WaitForGoods();
    // The same product is tried twice: before sitting down nothing becomes due, and after the till
    // has been used it adds its 2.50.
    Till().CheckoutedProducts()[0]->Interaction(Hands());
    EXPECT_EQ(Till().AmountDue(), 0);
    Till().Interaction(Hands());
    Till().CheckoutedProducts()[0]->Interaction(Hands());
    EXPECT_EQ(Till().toPayAmount->Text(), "$2.50");
}

TEST_F(CheckoutTest, ShortChangeIsRefusedAndOverpaidChangeIsALossUpToRuin) {
    SendShopper(1);
    ScanAll();
    while (Till().RequiredChange() < 1) Till().StartPayment(CheckoutType::Cash);
    // The payment was redrawn until at least 1 is due back, since a client may also pay exactly.
    // Being 0.002 short is already refused.
    Give(Till().RequiredChange() - 0.002f);
    EXPECT_EQ(Till().ConfirmChange(), GiveChangeResult::NOT_ENOUGH);

    Till().ResetChange();
    // The excess is 2.50 + 5 = 7.50 against a sale of 2.50, a loss of 5. With 14.50 in hand that
    // would leave 9.50 and is refused; one dollar more leaves 10.50 and is accepted.
    Give(Till().RequiredChange() + Price + 5);
    Game().DecreaseDollars(dollarsAtStart - 14.5f);
    EXPECT_EQ(Till().ConfirmChange(), GiveChangeResult::TOO_MUCH);
    Game().IncreaseDollars(1);
    EXPECT_EQ(Till().ConfirmChange(), GiveChangeResult::OK);
    EXPECT_NEAR(Save().GetDollars(), 10.5, 0.001);
}

TEST_F(CheckoutTest, CardNeedsTheExactAmountAndChangeStopsAtAHundred) {
    SendShopper(1);
    ScanAll();
    Till().StartPayment(CheckoutType::Cash);
    // At 99.50 more may be added; the next 0.50 brings the total to 100 and closes it.
    Give(99.5f);
    EXPECT_TRUE(Till().CanGiveMoreChange());
    Give(0.5f);
    EXPECT_FALSE(Till().CanGiveMoreChange());

    Till().StartPayment(CheckoutType::Card);
    EXPECT_FALSE(Till().TryPayWithCard(Price + 0.01f));
    EXPECT_EQ(Earned(), 0);
    EXPECT_TRUE(Till().TryPayWithCard(Price));
    EXPECT_EQ(Earned(), Price);
}

TEST_F(CheckoutTest, ClientsPayExactlyOrInWholeNotesThatExceedTheBill) {
    std::set<float> received;
    // The draw is random, so a thousand tries make it very likely that each possible amount turns
    // up. The set drops repeats and sorts them for the comparison.
    for (int draw = 0; draw < 1000; ++draw) received.insert(DrawCashReceived(7.3f));
    EXPECT_THAT(received, ElementsAre(7.3f, 7.5f, 8, 8.5f, 9, 10, 15, 20, 30, 50, 100));
}

TEST_F(CheckoutTest, PaymentCanBeTakenOnlyOnce) {
    SendShopper(1);
    const Ref<PaymentObject> cash = ScanAll().PaymentObject();
    cash->OnInteraction(true);
    const float change = Till().RequiredChange();
    cash->EnableInteraction();
    // Interaction is switched back on by hand to imitate further taps. Amounts are drawn at
    // random, so a second draw would probably show as different change.
    for (int tap = 0; tap < 10; ++tap) {
        cash->OnInteraction(true);
        EXPECT_EQ(Till().RequiredChange(), change);
    }
    EXPECT_FALSE(cash->CanInteract || cash->canInteractWithoutAim);
}

TEST_F(CheckoutTest, SaleFinishedByTheCashierIsNotBookedAgainFromThePlayersScreen) {
    SendShopper(1);
    SendShopper(2);
    ScanAll().PaymentObject()->OnInteraction(true);
    // The cashier completes the sale while the player's payment screen is open. Confirming there
    // afterwards reports success but must add nothing.
    Till().AutoProceedWithPayment();
    Till().AutoProceedWithPayment();
    Till().SetIsOccupiedByWorker(true);
    EXPECT_EQ(Till().ConfirmChange(), GiveChangeResult::OK);

    // Now the second shopper's goods lie on the counter. Late confirmations from the old screen
    // must not book this unpaid sale, so the total stays at 2.50 and one checkout.
    WaitForGoods();
    EXPECT_EQ(Till().ConfirmChange(), GiveChangeResult::OK);
    EXPECT_TRUE(Till().TryPayWithCard(0));
    EXPECT_EQ(Earned(), Price);
    EXPECT_EQ(Save().GetCheckouts(), 1);
}

TEST_F(CheckoutTest, QueueHoldsOneLessThanItsSpotsAndMovesUp) {
    std::vector<Ref<StoreClient>> queue;
    while (Shop().GetBestCheckout()) Till().AddToQueue(*queue.emplace_back(SpawnPerson()));
    // The loop stops when no checkout takes more clients, one short of the number of spots. Only
    // the head of the queue may check out, so removing the first client lets the second do so.
    EXPECT_EQ(queue.size() + 1, Till().queuePositions.size());
    EXPECT_FALSE(Till().CheckCanCheckout(*queue[1]));
    Shop().RemoveFromCheckout(*queue[0]);
    EXPECT_TRUE(Till().CheckCanCheckout(*queue[1]));
    EXPECT_TRUE(Shop().GetBestCheckout());
}

TEST_F(CheckoutTest, GoodsBeyondTheCountersSpotsShareTheLast) {
    // With two spots and three products, the first product takes spot 0 and the other two become
    // children of spot 1.
    Till().productPositions.resize(2);
    SendShopper(3);
    WaitForGoods();
    EXPECT_EQ(Till().productPositions[1]->Children().size(), 2u);
}

TEST_F(CheckoutTest, SeatedPlayerCannotPickUpACupboard) {
    driver::SitAtTill(Player());
    Player().LongPress(ShelfAt(4));
    EXPECT_FALSE(Rack().IsGrabbed());
    EXPECT_THAT(OfferedActions(), ElementsAre(ActionType::LEAVE));
}

TEST_F(CheckoutTest, GettingUpLeavesTheCounterToItsCashier) {
    driver::SitAtTill(Player());
    // The worker takes over while the player still sits there. Getting up must not clear that
    // claim, or the player could sit down again at an occupied till.
    Till().SetIsOccupiedByWorker(true);
    Player().Perform(ActionType::LEAVE);
    EXPECT_FALSE(Till().CanBeInteracted(Hands()));
}

TEST_F(CheckoutTest, PeopleStillWalkRoundTheCounterAfterTheShopGrewWhileThePlayerSatAtIt) {
    driver::SitAtTill(Player());
    // The navmesh is rebuilt with the player seated, and the counter must still be cut out of it:
    // no walkable point may lie within 0.2 of its position.
    Shop().UpdateNavmesh();
    EXPECT_FALSE(engine::navigation::NearestPoint(Till().GetNode().Position(), 0.2f));
}

}  // namespace
}  // namespace game
