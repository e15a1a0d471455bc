#include "game/ads/ads_plugin_manager.h"
#include "game/ads/advertising_manager.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/orders/orders_manager.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/screens_test.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

/// The game over ad units whose readiness and outcome the test decides.
class AdPacingTest : public ScreensTest {
protected:
    void StartWithAds() {
        StartRich();
        AdsPluginManager::Instance()->InitializeAds([this](const auto&, auto onFinished, auto onShown) {
            finishVideo = onFinished;
            coverGame = onShown;
            const auto isReady = [this] { return ready; };
            return AdUnits{.rewarded = {isReady, [this] { ++videos; }},
                           .interstitial = {isReady, [this] { ++interstitials; }}};
        });
    }

    static bool ShowsAtCheckout(int count) {
        Save().IncreaseCheckouts(count - Save().GetCheckouts());
        return AdvertisingManager::Instance()->TryShowInterstitial(count);
    }

    void PassCooldown() { clock->Advance(181); }

    void CloseTheShop() {
        Game().OpenComputer();
        Player().Click("CloseShopButton");
    }

    bool ready = true;
    int videos = 0;
    int interstitials = 0;
    std::function<void(bool)> finishVideo;
    std::function<void(bool)> coverGame;
};

TEST_F(AdPacingTest, InterstitialsNeedBothTheCooldownAndTheNextTenthCheckout) {
    SetSaved(keys::Checkouts, 55);
    StartWithAds();
    EXPECT_FALSE(ShowsAtCheckout(56)) << "too soon after the start";
    PassCooldown();
    EXPECT_TRUE(ShowsAtCheckout(57)) << "every run starts with a threshold of ten";
    PassCooldown();
    EXPECT_FALSE(ShowsAtCheckout(59));

    ready = false;
    EXPECT_FALSE(ShowsAtCheckout(60));
    ready = true;
    EXPECT_TRUE(ShowsAtCheckout(61)) << "a refusal uses nothing up";
    EXPECT_FALSE(ShowsAtCheckout(70)) << "too soon after the last one";
    EXPECT_EQ(interstitials, 2);
}

TEST_F(AdPacingTest, ClosingTheShopSharesTheCooldownButNotTheThreshold) {
    StartWithAds();
    CloseTheShop();
    EXPECT_EQ(interstitials, 0);
    PassCooldown();
    CloseTheShop();
    CloseTheShop();
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(ShowsAtCheckout(10));
    PassCooldown();
    EXPECT_TRUE(ShowsAtCheckout(10));
}

TEST_F(AdPacingTest, AWatchedVideoPaysOnceAndOtherPeoplesVideosPayNothing) {
    StartWithAds();
    Ui().ShowLevelUp(14, 1, 1);
    DoubleClick(Widget("ClaimTwiceButton"));
    ASSERT_EQ(videos, 1);
    coverGame(true);
    EXPECT_TRUE(Ui().WaitingView->IsShowingOrVisible());
    coverGame(false);
    EXPECT_FALSE(Ui().WaitingView->IsShowingOrVisible());

    finishVideo(true);
    const float reward = -Spent();
    EXPECT_GT(reward, 0);
    finishVideo(true);
    finishVideo(false);
    EXPECT_EQ(-Spent(), reward);
    EXPECT_FALSE(Ui().AcceptOrRejectDialog->IsVisible());
}

TEST_F(AdPacingTest, AVideoThatIsMissingOrClosedEarlyHurriesNothingAndSaysSo) {
    StartWithAds();
    OrdersManager& orders = *OrdersManager::Instance();
    orders.nextOrderAwaitTimeMin = orders.orderAwaitTimeMax = 100;
    orders.AddOrders({{&TheCatalogue().products[0], 1}});
    for (const bool available : {false, true}) {
        ready = available;
        Player().Click("DeliveryVideoButton");
        if (available) finishVideo(false);
        EXPECT_EQ(Ui().AcceptOrRejectDialog->messageLabel->Text(), Localized("UI_VIDEO_AD_NOT_AVAILABLE"));
        EXPECT_FALSE(driver::FindWidget("DeclineButton"));
        Player().Click("AcceptButton");
        EXPECT_GT(orders.GetFirstOrder()->RemainingOrderTime(), 90);
    }

    Player().Click("DeliveryVideoButton");
    finishVideo(true);
    EXPECT_EQ(orders.GetFirstOrder()->RemainingOrderTime(), 0);
}

TEST_F(AdPacingTest, AVideoThatOutlastsItsFuelOrderSendsNoTruck) {
    StartWithAds();
    const FuelOrdersManager& orders = *FuelOrdersManager::Instance();
    Game().OpenComputer();
    Player().Click("BuyFuelButton");
    Player().Click("SpeedUpVideoButton");
    finishVideo(true);
    EXPECT_TRUE(orders.TankerOnRoad());
    Player().WaitUntil("the delivery", [&] { return !orders.TankerOnRoad(); }, 120);

    Player().Click("BuyFuelButton");
    Player().Click("SpeedUpVideoButton");
    Player().WaitUntil(
        "the delivery", [&] { return !orders.HasActiveOrder() && !orders.TankerOnRoad(); }, 180);
    finishVideo(true);
    EXPECT_FALSE(orders.TankerOnRoad());
}

}  // namespace
}  // namespace tests
