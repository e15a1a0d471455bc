// A purchase that the process does not live to finish: after the restart the player has either what was
// bought or the money that would have paid for it, never neither.
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "game/catalogue/product_data.h"
#include "game/environment/environment.h"
#include "game/orders/orders_manager.h"
#include "game/screens/screens_test.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/store_services/store_services_view.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

// One paid offer as a test parameter. Parameters are built before any game runs, so whatever
// touches the game is kept as a function and called only once the test has started it.
struct Purchase {
    std::string name;
    /// Clicks in the shop that lead to the offer; none of them buys. With none, the shop stays closed.
    std::vector<std::string> leadIn;
    /// Readies what the offer needs, after the lead-in.
    std::function<void()> prepare;
    /// The button that buys.
    std::function<engine::Node&()> buyButton;
    /// How much of what is bought the save holds.
    std::function<float()> owned;
};

// GoogleTest prints a parameter through this operator, so a failure shows the offer's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Purchase& purchase) {
    return out << purchase.name;
}

// The name is looked up at the click, when the screen is open. The widget has to exist by then,
// since the pointer is dereferenced unchecked.
std::function<engine::Node&()> Named(std::string name) {
    return [name]() -> engine::Node& { return *driver::FindWidget(name); };
}

DataSaver& Saved() {
    return *DataSaver::Instance();
}

// Turns the condition into 1 or 0, so that a placed order counts as more owned than before,
// whether it is still to come or its tanker is already on the road.
float Ordered(const DeliverySaveTable& delivery) {
    return delivery.IncomingDeliveryOrderId != DeliverySaveTable::NoDelivery || delivery.TankerOnRoad;
}

float Count(const auto& list) {
    return static_cast<float>(list.size());
}

// For offers that need nothing beyond the clicks: the preparation is empty and the button is found
// by its name.
Purchase Bought(std::string name, std::vector<std::string> leadIn, std::string button,
                std::function<float()> owned) {
    return {std::move(name), std::move(leadIn), [] {}, Named(std::move(button)), std::move(owned)};
}

// Takes the screens fixture's tools and adds one offer per run.
class PurchaseCutOffTest : public ScreensTest, public testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseCutOffTest, LeavesWhatWasBoughtOrTheMoneyForIt) {
    const Purchase& purchase = GetParam();
    SetSaved(keys::Premium, 20);
    // Not the first fuel order, which would arrive in seconds, before the restart is over.
    SetSaved(keys::FuelOrders, 1);
    StartRich();
    if (!purchase.leadIn.empty()) Game().OpenComputer();
    for (const std::string& click : purchase.leadIn) Player().Click(click);
    purchase.prepare();
    Player().Wait(0.5);
    // Read after the lead-in and the preparation, so that anything these change in the save is not
    // mistaken for part of the purchase.
    const float ownedBefore = purchase.owned();
    // Both currencies are compared together, which lets the same check serve offers paid in
    // dollars and in premium.
    const auto balances = [] { return std::pair(Save().GetDollars(), Save().GetPremium()); };
    const auto before = balances();

    int slotWrites = 0;
    // Lets the first opening of a save slot after the click succeed and fails every later one with
    // EIO; other files and other write steps go through. If a purchase wrote the payment first and
    // the goods in a second save, only the payment would reach the disk.
    base::Static<engine::WriteFaults>().inject = [&](engine::WriteStep step, const std::string& path) {
        const bool slot =
            step == engine::WriteStep::Open && path.find("supermarket_save") != std::string::npos;
        return slot && ++slotWrites > 1 ? EIO : 0;
    };
    Player().Click(purchase.buyButton());
    // This and the next two checks prove that the purchase went through in the running game.
    // Without them an offer that did nothing would pass the final comparison with unchanged
    // balances.
    ASSERT_GE(slotWrites, 1) << "nothing was written";
    ASSERT_GT(purchase.owned(), ownedBefore) << "nothing was bought";
    ASSERT_NE(balances(), before) << "nothing was paid";
    // Takes out the errors gathered so far, among them any that the refused writes caused.
    TakeErrors();

    RestartAfterCrash();
    // Both values now come from what the restarted game loaded. Keeping the money, having the
    // goods, or both is accepted; only money gone with nothing gained fails.
    EXPECT_TRUE(balances() == before || purchase.owned() > ownedBefore) << "paid for nothing";
}

// The offer's name also becomes the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    EveryPaidOffer, PurchaseCutOffTest,
    testing::Values(Bought("ProductLicence", {"LicensesTab"}, "BuyLicenseButton",
                           [] { return Count(Saved().GetUnlockedLicenses()); }),
                    Bought("FuelSupplyLicence", {"FuelLicensesTab"}, "BuyLicenseButton",
                           [] { return Count(Saved().GetUnlockedFuelSupplyLicenses()); }),
                    Bought("Section", {"SectionsTab"}, "BuySectionButton",
                           [] { return static_cast<float>(Saved().GetStoreEnlargements()); }),
                    Bought("PumpUpgrade", {"PumpsTab"}, "BuyUpgradeButton",
                           [] { return Count(Saved().GetUnlockedGasPumpsUpgrades()); }),
                    Bought("FuelOrder", {"FuelTab"}, "BuyFuelButton",
                           [] { return Ordered(Saved().GetFuelDeliveryData()); }),
                    Bought("CleaningFluidOrder", {"CleaningTab"}, "BuyFluidButton",
                           [] { return Ordered(Saved().GetCleaningFluidDeliveryData()); }),
                    Bought("Worker", {"ServicesTab", "BuyServiceButton"}, "HireButton",
                           [] { return Count(Saved().LoadActiveStoreServices()); }),
                    Purchase{
                        "BoxesToTheWarehouse",
                        {"ServicesTab"},
                        [] { Environment::Instance()->SpawnSingleCardbox(&TheCatalogue().products.front()); },
                        []() -> engine::Node& {
                            const auto cards = engine::Scene::Current().FindAll<StoreServiceView>();
                            // Several cards have a button of this name, so the search is confined
                            // to the fourth card; at() throws if there are fewer.
                            return *driver::FindWidget("BuyServiceButton", &cards.at(3)->GetNode());
                        },
                        [] {
                            // Adds up the products over all warehouse records, so the moved box
                            // shows whether it fills a new record or enlarges an existing one.
                            float stored = 0;
                            for (const auto& record : Saved().GetWarehouseProducts())
                                stored += record.ProductCount;
                            return stored;
                        }},
                    Bought("FuelSpeedUp", {"FuelTab", "BuyFuelButton"}, "SpeedUpPremiumButton",
                           [] { return static_cast<float>(Saved().GetFuelDeliveryData().TankerOnRoad); }),
                    Purchase{"CartSpeedUp",
                             {},
                             [] {
                                 OrdersManager& orders = *OrdersManager::Instance();
                                 // Equal limits fix the waiting time at 40, so the order is still
                                 // on its way when the speed-up is bought.
                                 orders.nextOrderAwaitTimeMin = orders.orderAwaitTimeMax = 40;
                                 orders.AddOrders({{&TheCatalogue().products.front(), 1}});
                                 // The order is saved here, before the test starts counting
                                 // writes. The purchase itself is then the first to write, and its
                                 // absence on disk cannot be blamed on an unsaved order.
                                 orders.SaveData(true);
                             },
                             Named("DeliveryPremiumButton"),
                             [] {
                                 // Gives 0 while the saved order still has time to run, and 1 once
                                 // it has none left or is no longer in the list.
                                 const auto orders = Saved().LoadOrders();
                                 return static_cast<float>(orders.empty() ||
                                                           orders.front().RemainingOrderTime() <= 0);
                             }},
                    Purchase{"PriceAboveTheMarket",
                             {},
                             [] {
                                 // Fixed figures make the outcome independent of the catalogue:
                                 // 2.6 lies above the market price of 2 and below 2 * 1.5 = 3.
                                 ProductData& product = TheCatalogue().products.front();
                                 product.unitPrice = 1;
                                 product.marketPrice = 2;
                                 product.premiumPriceFactor = 1.01f;
                                 product.maxPriceFactor = 1.5f;
                                 GameManager::Instance()->ShowPriceChangeLabel(&product);
                                 EditPriceScreen& editor = *MainUi().PriceScreen;
                                 // The price of 2.6 is a whole number of steps of 0.01 and of
                                 // 0.05, so rounding to either keeps it.
                                 editor.roundingThresholds = {{1, 0.01f}, {2.5f, 0.05f}, {10, 0.5f}};
                                 // Goes through the slider as a player would, converting the price
                                 // to a slider position first; the editor turns that back into the
                                 // price to confirm.
                                 editor.UpdateSlider(editor.ConvertPriceToSliderValue(2.6f));
                             },
                             Named("ConfirmPriceButton"),
                             [] {
                                 const int id = TheCatalogue().products.front().productId;
                                 // Exact equality is meant: 1 only if the save holds the very
                                 // price that was confirmed, and 0 for the price before it.
                                 return static_cast<float>(Saved().GetProductPrice(id) == 2.6f);
                             }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tests
