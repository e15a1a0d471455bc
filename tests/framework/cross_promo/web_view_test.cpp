#include "engine/canvas/graphics.h"
#include "engine/storage/files.h"
#include "framework/cross_promo/cross_promo_foldout.h"
#include "framework/cross_promo/providers/providers.h"
#include "framework/cross_promo/web_view/banner.h"
#include "framework/cross_promo/web_view/fullscreen_controllers.h"
#include "framework/support/page_probe.h"
#include "promo_test.h"

namespace tests {
namespace {

using namespace Quorvel::Advertisements::CrossPromoProvider;
using Quorvel::Advertisements::AdState;
using standins::Outcome;
using standins::Visitor;

class WebViewTest : public PromoTest {
protected:
    template <class Ad = IAd>
    std::shared_ptr<Ad> Show(AdUnit adUnit, const std::string& placement = "default") {
        const auto ad = std::dynamic_pointer_cast<Ad>(Service().GetAd(adUnit, placement));
        // Following comes before showing, so that events raised within Show are recorded. Use this
        // helper once for each ad, since following it again would add a second set of handlers.
        Follow(*ad);
        ad->Show();
        RunFrames(4);
        return ad;
    }

    void PressAndWait(std::string_view button) {
        Press(button);
        RunFrames(6);
    }

    void FollowStates(Quorvel::Advertisements::IAdProvider& provider) {
        // States are recorded by their enum names, in the order in which they are reported.
        provider.StateChanged.Subscribe(nullptr,
                                        [this](AdState state) { events.push_back(base::EnumName(state)); });
    }
};

TEST_F(WebViewTest, AnInterstitialTracksOnceBlocksBannersAndMovesTheQueueOn) {
    Start();
    const auto ad = Show(AdUnit::Interstitial);
    // An extra impression on an ad already shown must not be tracked again, so the count below
    // stays at one.
    ad->Impress();
    // The open interstitial refuses the banner, which accounts for the ShowFailed in second place.
    Show(AdUnit::Banner);
    PressAndWait("AdVisitButton");
    // Button and creative both count as a click and open the store, giving two Clicked and two
    // store calls, but only the first click is tracked.
    PressAndWait("Creative");
    PressAndWait("AdCloseButton");
    EXPECT_THAT(events, ElementsAre("Shown", "ShowFailed", "Clicked", "Clicked", "Hidden"));
    EXPECT_EQ(Requests("/track/impression?id=example.forecourt.pippin&campaign=house"), 1);
    EXPECT_EQ(Requests("/track/click"), 1);
    EXPECT_EQ(Store().record.Calls().size(), 2);
    // Visits go through the store, so the application's link opener stays unused.
    EXPECT_THAT(openedLinks, IsEmpty());

    EXPECT_FALSE(Service().IsFullscreenAdCurrentlyDisplayed());
    EXPECT_THROW(ad->Show(), base::InvalidOperationException);
    EXPECT_EQ(Service().GetAd(AdUnit::Interstitial)->DisplayedAdInfo()->promotedAppName, "Orbit Parcels");
}

TEST_F(WebViewTest, TheRewardNeedsTheWholeCreative) {
    Start();
    // Closing after 3 seconds must not grant the reward, and closing after 6.2 seconds must.
    for (const double seconds : {3.0, 6.2}) {
        const auto ad = Show<Rewarded>(AdUnit::Rewarded);
        // Whether the creative has a picture depends on HAS_VIDEO, so the test holds for builds
        // with and without video.
        EXPECT_EQ(static_cast<bool>(engine::Scene::Current().Find("Creative")->Get<engine::Image>()->sprite),
                  HAS_VIDEO);
        RunSeconds(seconds);
        PressAndWait("AdCloseButton");
        EXPECT_EQ(ad->GrantReward, seconds > 6);
    }
}

TEST_F(WebViewTest, AFullscreenAdThatCannotOpenFailsAndBlocksNothing) {
    Start();
    WebView<sdk::IWebViewInterstitial>().behaviour.outcome = Outcome::Failure;
    Show(AdUnit::Interstitial);
    // Here there is no view at all, whereas the interstitial's view exists and reports a failure.
    // Both end in ShowFailed, but only the missing view logs an error.
    sdk::Install<sdk::IWebViewRewarded>(nullptr);
    Show(AdUnit::Rewarded);
    EXPECT_THAT(events, ElementsAre("ShowFailed", "ShowFailed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not show rewarded")));
    EXPECT_FALSE(Service().IsFullscreenAdCurrentlyDisplayed());
    EXPECT_EQ(Requests("/track/"), 0);
}

TEST_F(WebViewTest, ASplitCreativeTracksEachOfItsGames) {
    // The queue is named twice and asked for once: with the two queries that Start causes anyway,
    // that makes three.
    Configure(R"({"CrossPromo": {"additionalQueues": ["split", "split"]}})");
    Start();
    EXPECT_EQ(Requests("/api/runtime/queue"), 3);
    WebView<sdk::IWebViewInterstitial>().visitor = Visitor::Click;
    const auto ad = Service().GetAd(AdUnit::Interstitial, "split");
    // Added before Show, the parameter ends up in the click link as &level=3.
    ad->AddTrackingParam("level", "3");
    ad->Show();
    RunFrames(6);
    EXPECT_EQ(Requests("/track/impression"), 4);
    EXPECT_EQ(Requests("/track/click?id=example.forecourt.pippin&level=3"), 1);
    EXPECT_THAT(*ad->DisplayedAdInfo()->alreadyClickedSplit, ElementsAre("example.forecourt.pippin"));
}

TEST_F(WebViewTest, StrayEventsAreLoggedAndDropped) {
    Start();
    const auto ad = Show<Rewarded>(AdUnit::Rewarded);
    for (const char* event : {"click", "impression", "dance"})
        RewardedController::HandleAdEvent(ad->Identifier(), event, "{oops");
    RewardedController::HandleAdEvent("other", "hidden", "true");
    EXPECT_EQ(TakeErrors().size(), 3);
    // The longer event name is accepted too, and the value is read without regard to case or
    // surrounding spaces.
    RewardedController::HandleAdEvent(ad->Identifier(), "OnAdHidden", " TRUE ");
    // The event is not handled within the call: Hidden is not recorded yet, and the reward is
    // checked only after a frame has run.
    EXPECT_THAT(events, ElementsAre("Shown"));
    RunFrames();
    EXPECT_TRUE(ad->GrantReward);

    Core::Deinitialize();
    // With the service stopped there is no controller to take the event, which is logged and not
    // thrown.
    BannerController::HandleAdEvent("", "click", "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the controller is not set")));
}

TEST_F(WebViewTest, ABannerComesBackAfterHidingUntilAnotherReplacesIt) {
    Start();
    const auto first = Show(AdUnit::Banner);
    first->Hide();
    EXPECT_FALSE(IsOnScreen("BannerAd"));
    // A hidden banner may be shown again and raises Shown again, but its impression is not counted
    // twice.
    first->Show();
    RunFrames(4);
    EXPECT_THAT(events, ElementsAre("Shown", "Hidden", "Shown"));
    EXPECT_EQ(Requests("/track/impression"), 1);

    // Only a weak pointer is kept, so that the test can see the ad being released. After Destroy
    // and two frames nothing may own it, and the followed events hold the fixture, not the ad.
    std::weak_ptr<IAd> second = Show(AdUnit::Banner);
    EXPECT_THROW(first->Show(), base::InvalidOperationException);
    second.lock()->Destroy();
    RunFrames(2);
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(IsOnScreen("BannerAd"));
}

TEST_F(WebViewTest, MoreGamesListsWhatIsNotInstalledAndCountsEachGameOnce) {
    Start();
    // With two of the games installed, parcels is the only one left to list.
    Store().installed = {"example.forecourt.pippin", "example.forecourt.bakery"};
    const auto page = Show(AdUnit::MoreGames);
    EXPECT_EQ(Service().GetAd(AdUnit::MoreGames), page);
    // Showing the open page again does nothing, so events has a single Shown from it.
    page->Show();
    EXPECT_FALSE(IsOnScreen("example.forecourt.bakery"));
    Press("AdVisitButton");
    PressAndWait("AdCloseButton");
    EXPECT_THAT(events, ElementsAre("Shown", "Clicked", "Hidden"));
    EXPECT_THAT(Store().record.Calls(), ElementsAre(HasSubstr("id=example.forecourt.parcels")));

    EXPECT_NE(Show(AdUnit::MoreGames), page);
    // Parcels is counted once for the first page and once for the new page that replaces it after
    // closing.
    EXPECT_EQ(Requests("/track/impression"), 2);
}

TEST_F(WebViewTest, MoreGamesOpensAgainAfterEveryKindOfFailure) {
    Start();
    server->behaviour.outcome = Outcome::Failure;
    const auto page = Show(AdUnit::MoreGames);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Download failed")));

    // Assigning the whole behaviour also resets the failure set above, so only the delay remains.
    // The answer takes 6 seconds, by which time the show has already failed.
    server->behaviour = {.delay = 6};
    page->Show();
    RunSeconds(7);
    EXPECT_FALSE(IsOnScreen("FullscreenAd")) << "a late download opens nothing";

    sdk::Install<sdk::IWebViewMoreGames>(nullptr);
    page->Show();
    // Puts the views back, so the same page object can open after three failures.
    standins::InstallWebViewStandIns();
    page->Show();
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("ShowFailed", "ShowFailed", "ShowFailed", "Shown"));
}

TEST_F(WebViewTest, APageReadsOnlyDownloadedFiles) {
    const std::string page = settings.paths.data + "/Temp/page";
    const std::string beside = settings.paths.data + "/Temp/a b";
    const std::string outside = settings.paths.assets + "/campaigns/pages/trailer.html";
    engine::WriteFileDurably(page, R"(<body><img src="$asset_path_0$">)");
    engine::WriteFileDurably(beside, "");
    const auto mediaFor = [&](const std::string& path) {
        // The values map the page's placeholder to a file address, and mediaPath tells which file
        // the page ended up with.
        return standins::Page::Load(page, R"({"$asset_path_0$": "file://)" + path + "\"}").value().mediaPath;
    };
    // The address is unescaped before the file is looked up, so a%20b finds the file "a b".
    EXPECT_EQ(mediaFor(settings.paths.data + "/Temp/a%20b"), beside);
    EXPECT_EQ(mediaFor(outside), "");
    // The address begins in the permitted folder but climbs out of it, so comparing the beginning
    // alone would not be enough.
    EXPECT_EQ(mediaFor(settings.paths.data + "/Temp/../../../../../../../../etc/passwd"), "");
    EXPECT_FALSE(standins::Page::Load(outside, "{}"));
    // The file exists but is empty, so it does not make a page.
    EXPECT_FALSE(standins::Page::Load(beside, "{}"));
    EXPECT_FALSE(standins::Page::Load(page, "not json"));
}

TEST_F(WebViewTest, TheTesterPageShowsEveryUnit) {
    // Consent is still undecided after Boot alone, so each button has to report that there is no
    // ad.
    Boot();
    PageProbe page;
    CrossPromoVazezaDIDFoldout foldout;
    foldout.FillContent(page);
    for (const char* button : {"Show Interstitial", "Hide Banner", "Check More Games Availability"})
        page.Click(button);
    EXPECT_THAT(page.Texts(), testing::IsSupersetOf({"Interstitial: no ad", "No Banner",
                                                     "[CrossPromo] More Games available? False"}));

    Start();
    for (const std::string unit : {"Banner", "Rewarded", "Interstitial", "More Games"}) {
        page.Click("Show " + unit);
        RunFrames(4);
        // A banner is hidden from the tester page, while the fullscreen units are closed by their
        // own button.
        unit == "Banner" ? page.Click("Hide Banner") : PressAndWait("AdCloseButton");
        EXPECT_THAT(page.Texts(), testing::IsSupersetOf({"[CrossPromoVazezaDID] " + unit + " Shown",
                                                         "[CrossPromoVazezaDID] " + unit + " Hidden"}));
    }
}

TEST_F(WebViewTest, AProviderWaitsForAnAdAndReportsItsShow) {
    Configure(R"({"CrossPromo": {"prepareQueuesOnInit": false}})");
    Start();
    WebView<sdk::IWebViewRewarded>().visitor = Visitor::Watch;
    CrossPromoRewardedProvider provider;
    FollowStates(provider);
    provider.AddTrackingParameter("af_sub3", "no-fill");
    provider.Show("shop");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No ad to show")));
    provider.Prepare("shop");
    // A second Prepare during the wait starts nothing new, so Preparing appears only once in the
    // list.
    provider.Prepare("shop");
    RunSeconds(1);
    provider.Show("shop");
    EXPECT_FALSE(provider.IsOfflineFill());
    RunFrames(5);
    EXPECT_THAT(events, ElementsAre("ShowFailed", "Preparing", "Ready", "WillShow", "Showing", "Finished"));
    EXPECT_TRUE(provider.CurrentResult()->WasRewarded);
    EXPECT_EQ(provider.CurrentResult()->Placement, "shop");
    EXPECT_EQ(Requests("&af_sub3=no-fill"), 1);

    Core::Deinitialize();
    // After the stop, a show ends in the ShowFailed state and does not throw.
    provider.Show("shop");
    EXPECT_EQ(provider.State(), AdState::ShowFailed);
    TakeErrors();
    Core::Initialize();
    // A refusal is a decision as well: ads are still fetched, and the new provider becomes ready.
    Privacy().Decide(ConsentStatus::Denied);
    CrossPromoRewardedProvider restarted;
    restarted.Prepare("shop");
    RunSeconds(1);
    EXPECT_EQ(restarted.State(), AdState::Ready);
}

TEST_F(WebViewTest, TheBannerProviderShowsAtOnceUnlessTheBannerWasRefused) {
    Start();
    CrossPromoBannerProvider provider;
    provider.Show("default");
    // No frame has run since Show, so the provider must report the banner within the call.
    EXPECT_EQ(provider.State(), AdState::Showing);
    provider.Hide();
    EXPECT_EQ(provider.State(), AdState::Finished);

    Show(AdUnit::Interstitial);
    provider.Show("default");
    EXPECT_EQ(provider.State(), AdState::ShowFailed);
    EXPECT_FALSE(provider.CurrentResult()->WasSuccess);
}

TEST_F(WebViewTest, AProviderMayEndWhileItWaits) {
    Boot();
    // The provider is a temporary and is gone at the end of this statement, while its wait goes
    // on. When ads arrive after Start, that wait must not complete.
    CrossPromoInterstitialProvider().Prepare("default");
    Start();
    RunSeconds(1);
    EXPECT_FALSE(WasLogged("WaitForAdReady completed"));
}

}  // namespace
}  // namespace tests
