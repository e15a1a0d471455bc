/*
 * Presses a button twice in quick succession and checks that its effect happens once: one payment,
 * one video, one new day. `ClickTwice` does the clicking and takes the gap between clicks from the
 * suite's parameter, so a test body runs once per gap. The money tests read a balance or `Spent()`
 * around the double click and compare the difference with the price of a single purchase.
 * `ClickTwice` also waits before returning, so the checks see the settled state.
 */
#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/foundation/core/core.h"
#include "game/boxes/cardbox_furniture.h"
#include "game/catalogue/furniture_data.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/screens_test.h"
#include "game/store_services/store_services_manager.h"
#include "game/store_services/worker_service.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

/// A second click that comes after the first one's button has sprung back, as a quick player's does.
class DoubleClickTest : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    /// Presses and lets go at the widget's middle twice, `GetParam()` frames apart, and waits.
    void ClickTwice(engine::Node& widget) {
        // The point is taken once, before the first click, and `widget` is not touched again. The
        // second press therefore lands on the same spot even if the first click has moved, hidden
        // or removed the button.
        const engine::Vec2 place = MiddleOf(widget);
        for (int click = 0; click < 2; ++click) {
            Player().Press(place);
            Player().Release();
            // The gap runs from the first release to the second press; nothing is added after the
            // second click, where the half-second wait takes over.
            if (click == 0) Player().RunFrames(GetParam());
        }
        Player().Wait(0.5);
    }

    static auto& Ads() { return *Core::GetService<Quorvel::Advertisements::IAdvertisementsService>(); }
    void WaitForAds() {
        Player().WaitUntil("the ads", [] { return Ads().GetRewardedController()->IsReady(); });
    }
};

TEST_P(DoubleClickTest, ClaimingTwiceWithAVideoShowsOneVideoAndPaysOnce) {
    StartRich();
    WaitForAds();
    const auto balances = [] { return std::pair(Save().GetDollars(), Save().GetPremium()); };
    const auto before = balances();
    Game().ClaimLevelUpReward();
    // Claiming once directly measures what a single reward is worth. If it lifts dollars from 500
    // to 600, the claim with a video must lift them to 700; paying twice would give 800 and a
    // difference of 200 instead of 100.
    const auto once = balances();
    Ui().ShowLevelUp(Save().GetStoreLevel(), 1, 1);
    Player().Wait(3);
    ClickTwice(Widget("ClaimTwiceButton"));
    // Checked before the video is watched, because a question raised by the second click would be
    // open at this moment. The same check after the video catches one that comes late.
    EXPECT_FALSE(Ui().AcceptOrRejectDialog->IsVisible()) << "a second video was asked for";
    Player().WatchRewardedAd();
    EXPECT_EQ(balances().first - once.first, once.first - before.first);
    EXPECT_EQ(balances().second - once.second, once.second - before.second);
    EXPECT_FALSE(Ui().AcceptOrRejectDialog->IsVisible());
}

TEST_P(DoubleClickTest, SellingABoxPaysOnce) {
    StartRich();
    FurnitureData& fridge = TheCatalogue().furniture[0];
    game::Environment::Instance()->SpawnSingleCardbox(&fridge).Grab(true);
    Player().Perform(ActionType::SELL);
    ClickTwice(Widget("AcceptButton"));
    // Selling brings money in, so `Spent()` is negative here and is negated to compare with the
    // selling price.
    EXPECT_EQ(-Spent(), FurnitureManager::GetSellPrice(fridge));
}

TEST_P(DoubleClickTest, HiringChargesOnce) {
    StartRich();
    OpenShopAt("ServicesTab");
    Player().Click("BuyServiceButton");
    ClickTwice(Widget("HireButton"));
    // The first service in the catalogue must be a `WorkerService`, or the cast to a reference
    // throws. It must also be the one named in the next check.
    EXPECT_EQ(Spent(),
              dynamic_cast<const WorkerService&>(*TheCatalogue().services.front()).GetPrice(1).dollars);
    EXPECT_TRUE(StoreServicesManager::Instance()->IsServiceActive("carwasher_worker"));
}

TEST_P(DoubleClickTest, EveryShopOfferChargesOnce) {
    StartRich();
    Game().OpenComputer();
    for (const Offer& offer : ShopOffers()) {
        // `Spent()` keeps growing through the loop, so every offer is measured from its own
        // starting value.
        const float before = Spent();
        Player().Click(offer.tab);
        ClickTwice(Widget(offer.button));
        EXPECT_EQ(Spent() - before, offer.price) << offer.tab;
    }
    Player().Click("ProductsTab");
    Player().Click("AddToCartButton");
    const float before = Spent();
    ClickTwice(Widget("CartBuyButton"));
    // The expected price is that of the first product, so the cart must hold exactly one box of
    // it. The tolerance of a cent absorbs float error from subtracting running totals.
    EXPECT_NEAR(Spent() - before, TheCatalogue().products[0].GetBoxPrice(), 0.01);
}

TEST_P(DoubleClickTest, EndingTheDayBringsOneMorning) {
    // The clock has to be saved before `Start` so that the day opens just short of its end and
    // night falls within the wait below.
    SetSaved(keys::DayTime, TheCatalogue().day._dayEndTime - 10.f);
    Start();
    Player().WaitUntil("the night", [] { return bool(driver::FindWidget("EndDayButton")); }, 10);
    const int day = Save().GetDayNumber();
    ClickTwice(Widget("EndDayButton"));
    Player().Wait(1);
    // A second click that also counted would give `day + 2`.
    EXPECT_EQ(Save().GetDayNumber(), day + 1);
}

// One frame; about a tenth of a second, when a springy button has just fired; a quarter of a second.
INSTANTIATE_TEST_SUITE_P(Gaps, DoubleClickTest, testing::Values(1, 7, 15));

}  // namespace
}  // namespace tests
