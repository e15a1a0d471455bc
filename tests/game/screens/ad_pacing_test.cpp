#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/foundation/core/core.h"
#include "game/ads/advertising_manager.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/orders/orders_manager.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/screens_test.h"
#include "standins/mediation/local_mediation.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

/// The game over the real advertisements service and the mediation's stand-in.
class AdPacingTest : public ScreensTest {
protected:
    // The counter hangs on the mediation's own event, so it also counts interstitials that a test
    // shows directly through the controller.
    void StartWithAds() {
        StartRich();
        Mediation().interstitial.Opened.Subscribe(nullptr, [this](const auto&) { ++interstitials; });
        WaitForAds();
    }

    static standins::LocalMediation& Mediation() {
        return StandInFor<standins::LocalMediation, sdk::IMediation>();
    }
    static auto& Ads() { return *Core::GetService<Quorvel::Advertisements::IAdvertisementsService>(); }

    void WaitForAds() {
        Player().WaitUntil("the ads", [] {
            return Ads().GetRewardedController()->IsReady() && Ads().GetInterstitialController()->IsReady();
        });
    }

    // Also runs after a shop closing that brought up no ad, where it only has to leave both ads
    // ready.
    void GetPastTheAd() {
        Player().Wait(0.2);
        Player().CloseAd();
        WaitForAds();
    }

    bool ShowsAtCheckout(int count) {
        // Adds just the difference, so asking twice with the same count leaves the saved number as
        // it is.
        Save().IncreaseCheckouts(count - Save().GetCheckouts());
        const bool shown = AdvertisingManager::Instance()->TryShowInterstitial(count);
        if (shown) GetPastTheAd();
        return shown;
    }

    void PassCooldown() { clock->Advance(181); }

    void CloseTheShop() {
        Game().OpenComputer();
        Player().Click("CloseShopButton");
        GetPastTheAd();
    }

    int interstitials = 0;
};

TEST_F(AdPacingTest, InterstitialsNeedBothTheCooldownAndTheNextTenthCheckout) {
    SetSaved(keys::Checkouts, 55);
    StartWithAds();
    EXPECT_FALSE(ShowsAtCheckout(56)) << "too soon after the start";
    PassCooldown();
    // With 55 checkouts saved, 57 is already past the starting threshold of ten. Showing there
    // moves the threshold to the next ten, 60, which is why 59 is refused below even with the
    // cooldown over.
    EXPECT_TRUE(ShowsAtCheckout(57)) << "every run starts with a threshold of ten";
    PassCooldown();
    EXPECT_FALSE(ShowsAtCheckout(59));

    // This ad bypasses the manager, yet it is one of the three counted at the end, with those at
    // 57 and 61.
    Ads().GetInterstitialController()->Show();
    EXPECT_FALSE(ShowsAtCheckout(60)) << "no ad is ready while another shows";
    GetPastTheAd();
    EXPECT_TRUE(ShowsAtCheckout(61)) << "a refusal uses nothing up";
    EXPECT_FALSE(ShowsAtCheckout(70)) << "too soon after the last one";
    EXPECT_EQ(interstitials, 3);
}

TEST_F(AdPacingTest, ClosingTheShopSharesTheCooldownButNotTheThreshold) {
    StartWithAds();
    CloseTheShop();
    EXPECT_EQ(interstitials, 0);
    PassCooldown();
    CloseTheShop();
    // The closing before it has just shown an ad and begun a new cooldown, so this one adds
    // nothing to the count.
    CloseTheShop();
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(ShowsAtCheckout(10));
    PassCooldown();
    // The same count of 10 was refused a moment ago for the cooldown alone. That it passes now
    // shows that the ad at closing did not use up the threshold.
    EXPECT_TRUE(ShowsAtCheckout(10));
}

TEST_F(AdPacingTest, AWatchedVideoPaysOnceAndOtherPeoplesVideosPayNothing) {
    StartWithAds();
    Ui().ShowLevelUp(14, 1, 1);
    // The second tap of the pair must neither start another video nor pay again.
    DoubleClick(Widget("ClaimTwiceButton"));
    EXPECT_TRUE(Ui().WaitingView->IsShowingOrVisible());
    Player().WatchRewardedAd();
    EXPECT_FALSE(Ui().WaitingView->IsShowingOrVisible());
    const float reward = -Spent();
    EXPECT_GT(reward, 0);

    WaitForAds();
    // Starts a video that no dialog asked for; the earlier claim must not be paid a second time
    // when it ends.
    Ads().GetRewardedController()->Show();
    Player().WatchRewardedAd();
    EXPECT_EQ(-Spent(), reward);
    EXPECT_FALSE(Ui().AcceptOrRejectDialog->IsVisible());
}

TEST_F(AdPacingTest, AVideoThatFailsOrIsClosedEarlyHurriesNothingAndSaysSo) {
    StartWithAds();
    OrdersManager& orders = *OrdersManager::Instance();
    // Both bounds are equal, so the order's wait is 100 and the limits of 80 and 3 below can tell
    // a hurried order from one left alone.
    orders.nextOrderAwaitTimeMin = orders.orderAwaitTimeMax = 100;
    orders.AddOrders({{&TheCatalogue().products[0], 1}});
    // With Failure no video has to come up; with Success one does, and the close button ends it
    // before it has been watched. Both must lead to the same message with a single button.
    for (const auto outcome : {standins::Outcome::Failure, standins::Outcome::Success}) {
        Mediation().behaviour.outcome = outcome;
        Player().Click("DeliveryVideoButton");
        if (driver::IsAdUp()) Player().Click("AdCloseButton");
        EXPECT_FALSE(Ui().WaitingView->IsShowingOrVisible());
        EXPECT_EQ(Ui().AcceptOrRejectDialog->messageLabel->Text(), Localized("UI_VIDEO_AD_NOT_AVAILABLE"));
        EXPECT_FALSE(driver::FindWidget("DeclineButton"));
        Player().Click("AcceptButton");
        EXPECT_GT(orders.GetFirstOrder()->RemainingOrderTime(), 80);
        WaitForAds();
    }

    Player().Click("DeliveryVideoButton");
    Player().WatchRewardedAd();
    Player().WaitUntil("the delivery", [&] { return !orders.GetFirstOrder(); }, 3);
}

TEST_F(AdPacingTest, AVideoThatOutlastsItsFuelOrderSendsNoTruck) {
    StartWithAds();
    const FuelOrdersManager& orders = *FuelOrdersManager::Instance();
    Game().OpenComputer();
    Player().Click("BuyFuelButton");
    Player().Click("SpeedUpVideoButton");
    Player().WatchRewardedAd();
    EXPECT_TRUE(orders.TankerOnRoad());
    Player().WaitUntil("the delivery", [&] { return !orders.TankerOnRoad(); }, 120);

    Player().Click("BuyFuelButton");
    Player().Click("SpeedUpVideoButton");
    // The video is left up until the order has arrived by itself, so its reward comes when there
    // is nothing left to speed up.
    Player().WaitUntil(
        "the delivery", [&] { return !orders.HasActiveOrder() && !orders.TankerOnRoad(); }, 180);
    Player().WatchRewardedAd();
    EXPECT_FALSE(orders.TankerOnRoad());
}

TEST_F(AdPacingTest, RestartingTheFrameworkDuringAVideoLiftsTheCoverAndPaysNothing) {
    StartWithAds();
    Ui().ShowLevelUp(14, 1, 1);
    Player().Click("ClaimTwiceButton");
    // The framework goes down and comes up again while the video is still on screen, so the
    // video's end later reaches a framework that did not start it.
    Core::Deinitialize([] { Core::Initialize(); });
    Player().Wait(1);
    EXPECT_FALSE(Ui().WaitingView->IsShowingOrVisible());

    const float spent = Spent();
    Player().WatchRewardedAd();
    EXPECT_EQ(Spent(), spent);
}

}  // namespace
}  // namespace tests
