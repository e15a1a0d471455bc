/*
 * Plays through the shop, the hiring dialog and the warehouse, then compares labels, balance,
 * orders and boxes with what the clicks should have brought about. A test seeds the save before
 * the game starts, opens a tab, presses widgets through the player and reads the result back from
 * the screens and managers. Long runs of clicks call the card's handlers directly instead.
 * Expected prices are worked out in whole cents, so that rounding in the game's floats shows up as
 * a difference. The catalogue is shared with the running game, so a test that edits it changes
 * what the shop sells.
 */
#include "game/screens/shop/shop_screen.h"

#include "base/numbers.h"
#include "engine/canvas/layout.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/environment.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/tanker.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/orders_manager.h"
#include "game/orders/product_manager.h"
#include "game/orders/store_cart.h"
#include "game/screens/dialogs/buy_worker_screen.h"
#include "game/screens/screens_test.h"
#include "game/screens/shop/gas_pump_upgrade_entry.h"
#include "game/screens/shop/license_store_entry.h"
#include "game/screens/shop/order_entries.h"
#include "game/screens/shop/order_status.h"
#include "game/screens/shop/product_entry.h"
#include "game/screens/shop/section_buy_entry.h"
#include "game/screens/shop/stock_entries.h"
#include "game/screens/shop/store_view.h"
#include "game/screens/shop/warehouse_screen.h"
#include "game/store_services/store_services_manager.h"
#include "game/wash/cleaning_fluid_orders_manager.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// "$960", "$839.99" or "$1.2": what a whole number of cents reads on a card, worked out without floats.
std::string CentsText(std::int64_t cents) {
    std::string text = "$" + std::to_string(cents / 100);
    // The rest is written digit by digit, and a zero at the end is dropped: 2880 cents leave 80
    // and read "$28.8", while 1005 leave 5 and read "$10.05". Amounts must not be negative.
    const std::int64_t rest = cents % 100;
    if (rest != 0)
        text += "." + std::to_string(rest / 10) + (rest % 10 != 0 ? std::to_string(rest % 10) : "");
    return text;
}

std::int64_t CentsOf(float dollars) {
    // Rounding removes the float's noise: 0.8f widened and multiplied gives about 80.000001, which
    // becomes 80. Cutting off instead could lose a cent on prices stored slightly too low.
    return base::RoundToInt(static_cast<double>(dollars) * 100);
}

class ShopScreenTest : public ScreensTest {
protected:
    static ShopScreen& Shop() { return *Ui().ShopScreen; }
    static CartControll& Cart() { return *Shop().ProductStoreView->Cart; }
    static FuelOrdersManager& FuelOrders() { return *FuelOrdersManager::Instance(); }

    static ProductEntry& CardOf(const GeneralProduct* product) {
        // Products are compared by address, so the argument has to be the catalogue's own object
        // and not a copy.
        for (const auto& card : Shop().GetNode().GetAllInChildren<ProductEntry>()) {
            if (card->CurrentProduct() == product) return *card;
        }
        // Throwing ends the test with a message, where returning a reference would need some card
        // to exist.
        throw base::KeyNotFoundException("No card.");
    }

    /// Presses the card's buttons until it shows `boxes`.
    static void SetBoxes(BaseProductEntry& card, int boxes) {
        // The card may stand at any count, and a fresh one stands at 1, so it is first driven down
        // to 0. Further minus clicks at 0 change nothing.
        for (int click = 0; click < CartEntry::MostBoxes; ++click) card.OnMinus();
        for (int click = 0; click < boxes; ++click) card.OnPlus();
    }

    // The order of the boxes is not fixed by anything here, so callers compare without order or
    // just count.
    static std::vector<int> BoxSizes() {
        std::vector<int> sizes;
        for (const auto& box : game::Environment::Instance()->GetAllCardboxes())
            sizes.push_back(box->GetProductsNumber());
        return sizes;
    }
};

TEST_F(ShopScreenTest, CountsEveryClickOnACardAndChargesTheCartOnce) {
    StartRich();
    OpenShopAt("ProductsTab");
    const ProductData& crisps = TheCatalogue().products.front();
    ProductEntry& card = CardOf(&crisps);

    // A fresh card stands at 1, so two clicks make 3, and at 9.60 a box the total is 28.80. Adding
    // twice then puts 3 + 3 = 6 boxes in the cart.
    DoubleClick(Widget("PlusButton", &card.GetNode()));
    EXPECT_EQ(card.CurrentAmount->Text(), "3");
    EXPECT_EQ(card.TotalPrice->Text(), "$28.8");
    DoubleClick(Widget("AddToCartButton", &card.GetNode()));
    EXPECT_EQ(Cart().Amount->Text(), "6");

    // The second click falls after the purchase, where it must neither order nor charge again, nor
    // leave the input locked.
    DoubleClick(Widget("CartBuyButton"));
    EXPECT_NEAR(Spent(), 6 * crisps.GetBoxPrice(), 0.01);
    EXPECT_EQ(OrdersManager::Instance()->Orders().size(), 1u);
    EXPECT_FALSE(Shop().IsVisible());
    EXPECT_FALSE(InteractionSystem::Instance()->IsInputLocked());
}

TEST_F(ShopScreenTest, ACardCountsNoFurtherThanOneDeliveryBrings) {
    StartRich();
    OpenShopAt("ProductsTab");
    const ProductData& crisps = TheCatalogue().products.front();
    ProductEntry& card = CardOf(&crisps);
    // Five clicks more than the limit must have no effect: 100 boxes at 9.60 make the 960 expected
    // below.
    for (int click = 0; click < CartEntry::MostBoxes + 5; ++click) card.OnPlus();
    EXPECT_EQ(card.CurrentAmount->Text(), base::ToText(CartEntry::MostBoxes));
    EXPECT_EQ(card.TotalPrice->Text(), "$960");
}

TEST_F(ShopScreenTest, EveryCardAndTheCartShowTheirTotalToTheCentForAnyAmount) {
    StartRich();
    OpenShopAt("ProductsTab");
    int cards = 0;
    for (const auto& card : Shop().GetNode().GetAllInChildren<BaseProductEntry>()) {
        // Licence entries share the base class but are not counted in boxes, so they are left out
        // here and in the count at the end.
        if (dynamic_cast<LicenseStoreEntry*>(&*card)) continue;
        const GeneralProduct& product = *card->CurrentProduct();
        // Whole cents from the start: a unit at 0.80 with 12 to the box gives 80 * 12 = 960, and
        // multiplying by the amount adds no rounding error.
        const std::int64_t boxCents = CentsOf(product.unitPrice) * product.boxNumber;
        SetBoxes(*card, 0);
        for (int amount = 1; amount <= CartEntry::MostBoxes; ++amount) {
            card->OnPlus();
            ASSERT_EQ(card->TotalPrice->Text(), CentsText(boxCents * amount))
                << Localized(product.GetName()) << " x " << amount;
        }
        card->AddToCart();
        // Read before the cart is cleared below, while it holds just the boxes of this card.
        const float total = ProductManager::Instance()->GetStoreCart()->GetPrice();
        // The cart keeps two decimals where a card drops a zero at the end: "$28.80" here, "$28.8"
        // there.
        EXPECT_EQ(Cart().Price->Text(), base::Format("${0:0.00}", boxCents * CartEntry::MostBoxes / 100.0))
            << Localized(product.GetName());
        // Compared exactly: the charge must be the very float that the shown text parses to, or a
        // player holding the shown sum could fall short by a rounding error.
        EXPECT_EQ(total, *base::ParseFloat(Cart().Price->Text().substr(1))) << "charged as shown";
        ProductManager::Instance()->ClearCurrentCart();
        ++cards;
    }
    // Guards the loop itself, which would pass without checking anything if it found no cards.
    EXPECT_EQ(cards, std::ssize(TheCatalogue().products) + std::ssize(TheCatalogue().furniture));
}

TEST_F(ShopScreenTest, APlayerWithExactlyTheCartsTotalBuysItAndIsLeftWithNothing) {
    using Line = std::pair<int, int>;  // A product of the free licence and the boxes of it.
    // Full cards, uneven amounts and several lines in one cart bring together sums in which float
    // errors could add up.
    const std::vector<std::vector<Line>> carts = {
        {{0, 100}}, {{1, 100}}, {{2, 37}, {3, 99}}, {{0, 100}, {1, 100}, {4, 73}, {5, 1}}};
    // From an empty balance, the sum added for a cart is all the money there is when it is bought.
    SetSaved(keys::Dollars, 0.f);
    Start();
    for (const auto& lines : carts) {
        // Reopened for each cart, since a purchase closes the shop.
        OpenShopAt("ProductsTab");
        for (const auto& [product, boxes] : lines) {
            ProductEntry& card = CardOf(&TheCatalogue().products[product]);
            SetBoxes(card, boxes);
            card.AddToCart();
        }
        const std::string shown = Cart().Price->Text();
        // The player gets what the label says and not what the cart holds, so a charge even
        // slightly above the shown total would be refused.
        Save().IncreaseDollars(*base::ParseFloat(shown.substr(1)));
        const auto orders = OrdersManager::Instance()->Orders().size();
        Player().Click("CartBuyButton");
        // Each line of the cart becomes an order of its own: the last cart has four lines and adds
        // four.
        EXPECT_EQ(OrdersManager::Instance()->Orders().size(), orders + lines.size()) << shown;
        EXPECT_EQ(Save().GetDollars(), 0) << shown;
        // Takes away whatever a failed purchase left, so that one wrong cart does not spoil the
        // next.
        Save().IncreaseDollars(-Save().GetDollars());
    }
}

TEST_F(ShopScreenTest, AnOfferShowsItsPriceToTheCentAndChargesWhatItShows) {
    auto& catalogue = TheCatalogue();
    struct PricedOffer {
        const char* tab;
        const char* button;
        // A reference into the catalogue, so that raising it changes the price the game uses.
        float& price;
        // Leads from a buy button up to its entry and returns the price label there, since the
        // entry types keep it in different members. A plain function pointer is enough because the
        // lambdas capture nothing.
        engine::Ref<engine::Label> (*shown)(engine::Node& button);
    };
    const std::vector<PricedOffer> offers = {
        {"FuelTab", "BuyFuelButton", catalogue.fuelOrders[0].unitPrice,
         [](engine::Node& button) { return button.GetInParents<BuyFuelOrderEntry>()->Price; }},
        {"PumpsTab", "BuyUpgradeButton", catalogue.pumpUpgrades[1].unitPrice,
         [](engine::Node& button) { return button.GetInParents<GasPumpUpgradeEntry>()->Price; }},
        {"FuelLicensesTab", "BuyLicenseButton", catalogue.fuelLicenses[1].unitPrice,
         [](engine::Node& button) { return button.GetInParents<LicenseStoreEntry>()->UnitPrice; }},
        {"CleaningTab", "BuyFluidButton", catalogue.fluidOrders[0].unitPrice,
         [](engine::Node& button) { return button.GetInParents<BuyCleaningFluidOrderEntry>()->Price; }},
        {"SectionsTab", "BuySectionButton", catalogue.sections[0].price,
         [](engine::Node& button) { return button.GetInParents<SectionBuyEntry>()->Price; }},
        {"LicensesTab", "BuyLicenseButton", catalogue.productLicenses[1].unitPrice,
         [](engine::Node& button) { return button.GetInParents<LicenseStoreEntry>()->UnitPrice; }},
    };
    // A tenth of a cent over: more than a float's noise, less than anything a player can pay.
    constexpr float Over = 0.004f;
    // Done before the game starts, so that it runs on the changed prices from the outset. The
    // extra 0.004 dollars is under half a cent and rounds away: 5.004 becomes 500 cents.
    for (const PricedOffer& offer : offers) offer.price += Over;
    StartRich();
    Game().OpenComputer();
    for (const PricedOffer& offer : offers) {
        Player().Click(offer.tab);
        engine::Node& button = Widget(offer.button);
        const std::int64_t cents = CentsOf(offer.price);
        EXPECT_EQ(offer.shown(button)->Text(), CentsText(cents)) << offer.tab;
        const float before = Save().GetDollars();
        Player().Click(button);
        // Exact on purpose: the balance must fall by the rounded cents on the label, not by the
        // price with its extra fraction.
        EXPECT_EQ(before - Save().GetDollars(), static_cast<float>(cents) / 100) << offer.tab;
    }
}

TEST_F(ShopScreenTest, KeepsAnUnaffordableCartUntilItIsClearedOrTheShopReopens) {
    // One dollar does not pay for the box added below, so the buy click must leave both shop and
    // balance as they were.
    SetSaved(keys::Dollars, 1.f);
    Start();
    OpenShopAt("ProductsTab");
    Player().Click("AddToCartButton");
    Player().Click("CartBuyButton");
    EXPECT_TRUE(Shop().IsVisible());
    EXPECT_EQ(Save().GetDollars(), 1);

    Player().Click("CartClearButton");
    EXPECT_EQ(Cart().Price->Text(), "$0.00");
    // Filled again to try the second way of emptying the cart, which is closing and reopening the
    // shop.
    Player().Click("AddToCartButton");
    Player().Click("CloseShopButton");
    OpenShopAt("ProductsTab");
    EXPECT_EQ(Cart().Amount->Text(), "0");
}

TEST_F(ShopScreenTest, ClosesAfterAPurchaseWhenACisternOpenedIt) {
    StartRich();
    // Enters by another way than OpenComputer and buys on a different tab from the one it opened
    // on; the shop must close all the same.
    Shop().ShowFuelSupplies();
    Player().Click("ProductsTab");
    Player().Click("AddToCartButton");
    Player().Click("CartBuyButton");
    EXPECT_GT(Spent(), 0);
    EXPECT_FALSE(Shop().IsVisible());
}

TEST_F(ShopScreenTest, ALicenceUncoversItsProducts) {
    StartRich();
    const ProductLicenseData& license = TheCatalogue().productLicenses[1];
    // This card is kept across the purchase, so the licence has to uncover the existing card and
    // not replace it with a new one.
    ProductEntry& card = CardOf(license.licensedProducts.front());
    EXPECT_TRUE(card.LockedView->IsActiveSelf());
    // The licence at index 1 is number 2 to the player.
    EXPECT_EQ(card.LockedInfo->Text(), Localized("UI_REQUIRED_LICENSE") + " 2");

    OpenShopAt("LicensesTab");
    DoubleClick(Widget("BuyLicenseButton"));
    // Equal to a single price, so the second click bought neither this licence again nor another
    // that moved into its place.
    EXPECT_EQ(Spent(), license.unitPrice);
    EXPECT_FALSE(card.LockedView->IsActiveSelf());
    EXPECT_EQ(card.ProductName->Text(), Localized(card.CurrentProduct()->GetName()));
}

TEST_F(ShopScreenTest, ChargesOnceForADoubleClickOnAnyOffer) {
    StartRich();
    Game().OpenComputer();
    for (const Offer& offer : ShopOffers()) {
        // Spent runs on over the whole test, so each offer is measured from the total before it.
        const float before = Spent();
        Player().Click(offer.tab);
        DoubleClick(Widget(offer.button));
        EXPECT_EQ(Spent() - before, offer.price) << offer.tab;
    }
    // The loop has bought the fuel licence at index 1, so the gauge with that index shows, while
    // the one at index 2 stays hidden.
    EXPECT_TRUE(Shop().FuelEntries[1]->GetNode().IsActiveSelf()) << "the gauge of the licensed fuel";
    EXPECT_FALSE(Shop().FuelEntries[2]->GetNode().IsActiveSelf());
}

TEST_F(ShopScreenTest, RefusesWhatTheStoreLevelDoesNotAllow) {
    // The store level is left unset and the money is ample, so a refusal cannot come from the
    // balance.
    SetSaved(keys::Dollars, Fortune);
    Start();
    OpenShopAt("SectionsTab");
    Player().Click("BuySectionButton");
    Player().Click("PumpsTab");
    // Here the button is missing altogether, while the section and licence buttons can be pressed
    // and must have no effect.
    EXPECT_FALSE(driver::FindWidget("BuyUpgradeButton"));
    Player().Click("LicensesTab");
    Player().Click("BuyLicenseButton");
    EXPECT_EQ(Spent(), 0);
}

TEST_F(ShopScreenTest, HurriesAFuelOrderOnceAndSellsNoOtherUntilItHasArrived) {
    // A second licensed fuel is needed, so that the refusal further down is due to the tanker and
    // not to a licence.
    SetSaved(keys::FuelSupplyLicenses, std::vector{0, 1});
    StartRich();
    Game().OpenComputer();
    const auto& label = *First<FuelOrderTimeElement>().label;
    Player().Click("BuyFuelButton");
    // Just the minutes are compared, because the seconds run on.
    EXPECT_THAT(label.Text(), testing::StartsWith(Localized("UI_NEXT_DELIVERY") + " 0:"));

    const int premium = Save().GetPremium();
    DoubleClick(Widget("SpeedUpPremiumButton"));
    // Calls the handler directly, as the button may be gone after the double click. Three attempts
    // in all must cost one premium and send one tanker.
    First<FuelOrderStatus>().OnSpeedUpPremiumClick();
    EXPECT_EQ(Save().GetPremium(), premium - 1);
    EXPECT_EQ(engine::Scene::Current().FindAll<Tanker>().size(), 1u);
    EXPECT_FALSE(driver::FindWidget("SpeedUpPremiumButton"));
    Player().Wait(0.6);
    EXPECT_EQ(label.Text(), Localized("UI_SUPPLIER_ON_THE_WAY"));

    engine::Node& dieselOffer = *Shop().SuppliesStoreView->ProductParent->Children()[2];
    // Pressed while the first delivery is still on the road, so the total spent stays at the price
    // of that one order.
    Player().Click(Widget("BuyFuelButton", &dieselOffer));
    EXPECT_EQ(Spent(), TheCatalogue().fuelOrders[0].unitPrice);

    Player().WaitUntil("the delivery", [] { return !FuelOrders().TankerOnRoad(); }, 120);
    EXPECT_EQ(Shop().FuelEntries[0]->statusLabel->Text(),
              "650/1000 " + TheCatalogue().fuels[0].LocalizedUnit());
    // The same button as before; that it works now shows that the earlier refusal was due to the
    // delivery under way.
    Player().Click(Widget("BuyFuelButton", &dieselOffer));
    EXPECT_TRUE(FuelOrders().HasActiveOrder());
}

TEST_F(ShopScreenTest, SellsNoCleaningFluidForAFullTank) {
    StartRich();
    CleaningFluidType& fluid = TheCatalogue().cleaningFluids.front();
    // Adding the whole capacity fills the tank, whatever it held.
    fluid.AddAmount(fluid.maxCapacity);
    OpenShopAt("CleaningTab");
    Player().Click("BuyFluidButton");
    EXPECT_EQ(Spent(), 0);
    // One unit of room is enough for a whole order to be accepted.
    fluid.DecreaseAmount(1);
    Player().Click("BuyFluidButton");
    EXPECT_TRUE(CleaningFluidOrdersManager::Instance()->HasActiveOrder());
}

TEST_F(ShopScreenTest, HiresForOneToSevenDaysWhenBothCurrenciesSuffice) {
    // Five premium pay for six days but not for seven, which cost six.
    SetSaved(keys::Premium, 5);
    StartRich();
    OpenShopAt("ServicesTab");
    Player().Click("BuyServiceButton");
    BuyWorkerScreen& hiring = *Ui().BuyWorkerScreen;
    // Searches inside the dialog, because the shop beneath has plus and minus buttons of the same
    // names.
    const auto click = [&](const char* name) { Player().Click(Widget(name, &hiring.GetNode())); };
    // One day is the least, so this click must change nothing.
    click("MinusButton");
    EXPECT_EQ(hiring.daysLabel->Text(), "Days:1");
    EXPECT_EQ(hiring.toPayLabel->Text(), "60<sprite=0>");

    // Eight clicks from one day would give nine; the count stops at seven, for 330 dollars and 6
    // premium.
    for (int i = 0; i < 8; ++i) click("PlusButton");
    EXPECT_EQ(hiring.toPayLabel->Text(), "330<sprite=0> 6<sprite=1>");
    click("HireButton");
    EXPECT_TRUE(hiring.IsVisible());
    // A hire that fails for lack of premium must not take the dollars either.
    EXPECT_EQ(Spent(), 0);

    // Back to six days, for 285 dollars and 5 premium, which uses up the premium exactly. The
    // second click of the pair must not charge again.
    click("MinusButton");
    DoubleClick(Widget("HireButton"));
    EXPECT_EQ(Spent(), 285);
    EXPECT_EQ(Save().GetPremium(), 0);
    EXPECT_TRUE(StoreServicesManager::Instance()->IsServiceActive("carwasher_worker"));
}

TEST_F(ShopScreenTest, TheWarehouseHandsOutFullBoxesAndTheRestAndTheyAreSaved) {
    Start();
    const ProductData& cookies = TheCatalogue().products[1];
    // The numbers below rest on this size: 14 pieces make one box of 12 and one of 2.
    ASSERT_EQ(cookies.boxNumber, 12);
    Save().AddWarehouseProduct(cookies.productId, 14);
    Ui().ShowWarehouse();
    // Goes beyond the two boxes in stock, so the selection has to stop at what is there.
    for (int i = 0; i < 3; ++i) Player().Click("PlusButton");
    DoubleClick(Widget("TakeButton"));

    EXPECT_TRUE(Save().GetWarehouseProducts().empty());
    // The full box goes into the player's hands; the one with the remaining 2 pieces is found
    // after the restart.
    EXPECT_EQ(InteractionSystem::Instance()->GetGrabbedCardbox()->GetProductsNumber(), 12);
    Player().Wait(2);
    Restart();
    EXPECT_THAT(BoxSizes(), UnorderedElementsAre(12, 2));
}

TEST_F(ShopScreenTest, TheWarehouseHandsOutFurnitureByThePieceAndLeavesFullHandsAlone) {
    Start();
    // With 12 to the box, handing out by the box would empty the stock of 3; by the piece, 2
    // remain.
    TheCatalogue().furniture[0].boxNumber = 12;
    Save().AddWarehouseFurniture(0, 3);
    CardboxGeneral& carried = game::Environment::Instance()->SpawnSingleCardbox(&TheCatalogue().products[0]);
    // The hands are full before anything is taken, so the new box must not replace the carried
    // one.
    carried.Grab(true);
    Ui().ShowWarehouse();
    Player().Click("TakeButton");

    EXPECT_EQ(Save().GetWarehouseFurniture().at(0).ProductCount, 2);
    EXPECT_TRUE(InteractionSystem::Instance()->GetGrabbedCardbox() == &carried);
    // The carried box and the one just taken out.
    EXPECT_EQ(BoxSizes().size(), 2u);
}

TEST_F(ShopScreenTest, AStoredProductThatTheCatalogueLacksCannotBeTaken) {
    Start();
    Save().AddWarehouseProduct(9999, 5);
    Ui().ShowWarehouse();
    // The unknown id is reported once when the screen opens, and the entry stays in the list all
    // the same.
    EXPECT_THAT(TakeErrors(), ElementsAre("null for itemId: 9999"));
    Player().Click("PlusButton");
    Player().Click("TakeButton");
    // The goods are kept and the screen stays open: a take that cannot be carried out must not
    // lose stock.
    EXPECT_EQ(Save().GetWarehouseProducts().at(0).ProductCount, 5);
    EXPECT_TRUE(Ui().WarehouseScreen->IsVisible());
}

}  // namespace
}  // namespace tests
