#include "engine/platform/application.h"
#include "framework/ads/ads.h"
#include "framework/ads/contracts/registration.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/foundation/service/register_service.h"
#include "framework/services/game_kit/orlix.h"
#include "framework/services/game_kit/orlix_foldouts.h"
#include "framework/services/services_test.h"
#include "framework/support/page_probe.h"
#include "standins/crash_reports/local_crash_reports.h"

namespace tests {
namespace {

using namespace Quorvel::Advertisements;
using Vantorp::Brevix::Orlix;

/// Always has an ad, whose show the test ends.
template <class Unit>
class OpenEndedProvider final : public StateEventBase, public IAdUnitProvider<Unit> {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    bool IsReady() const override { return true; }
    double ExpectedRevenue() const override { return 0; }
    std::shared_ptr<Unit> CurrentResult() override { return result; }
    void Prepare(const std::string&) override { SetState(AdState::Ready); }

    void Show(const std::string& placement) override {
        result = std::make_shared<AdResultBase<Unit>>(placement);
        SetState(AdState::Showing);
    }

private:
    std::shared_ptr<Unit> result = std::make_shared<AdResultBase<Unit>>("");
};

/// The real advertisements service, as the business logic and the game-kit facade hear it.
class AdEventsTest : public ServicesTest {
protected:
    AdEventsTest() {
        beforeStart = [] {
            RegisterAdvertisements(base::Types());
            RegisterProvider<OpenEndedProvider<IInterstitialAdResult>>(base::Types());
            RegisterProvider<OpenEndedProvider<IRewardedAdResult>>(base::Types());
            Quorvel::RegisterService<AdvertisementsService>(base::Types());
        };
    }

    /// Waits for the show, clicks, and ends it.
    template <class Unit>
    void Watch(IAdUnitController<Unit>& unit, int clicks, const std::function<void(Unit&)>& end) {
        auto& provider = dynamic_cast<OpenEndedProvider<Unit>&>(*unit.Providers().at(0));
        ASSERT_TRUE(RunUntil([&] { return provider.State() == AdState::Showing; }, 20));
        for (int click = 0; click < clicks; ++click) provider.SetState(AdState::Clicked);
        end(*provider.CurrentResult());
        provider.SetState(provider.CurrentResult()->WasSuccess ? AdState::Finished : AdState::ShowFailed);
        RunSeconds(2);
    }

    void WatchVideo(bool success, bool rewarded, int clicks = 0) {
        Orlix::ShowRewarded("shop");
        Watch<IRewardedAdResult>(*Orlix::RewardedController(), clicks, [=](IRewardedAdResult& result) {
            result.WasSuccess = success;
            result.WasRewarded = rewarded;
        });
    }

    void WatchInterstitial(int clicks = 0) {
        Orlix::ShowInterstitial("break");
        Watch<IInterstitialAdResult>(*Orlix::InterstitialController(), clicks,
                                     [](IAdResult& result) { result.WasSuccess = true; });
    }

    void Note(base::Event<>& event, std::string name) {
        event.Subscribe(&listening, [this, name] { heard.push_back(name); });
    }

    Lines heard;
};

TEST_F(AdEventsTest, ShowsAreReportedWithAtMostOneClickEach) {
    Configure(
        R"({"businessLogic": {"facebookMediationClickedEvents": true, "mmpMediationClickedEvents": true}})");
    SetStandIns(R"({"remoteConfig": {"values": {"MEDIATION_CLICK_MMP": "yes"}}})");
    Start();
    WatchVideo(true, true, 2);
    WatchVideo(false, false);
    WatchInterstitial(1);

    Lines events = Calls(AnalyticsPlugin().record, "Event ");
    EXPECT_GT(std::erase(events, "ad_fill ad_type=rewarded"), 0u);
    EXPECT_THAT(events, ElementsAre("ad ad_type=rewarded ad_location=shop", "ad_video ad_location=shop",
                                    "ad_fail ad_type=rewarded ad_location=shop",
                                    "ad ad_type=interstitial ad_location=break"));
    EXPECT_THAT(Calls(SocialPlugin().record, "Event "), ElementsAre("mediation_click", "mediation_click"));
    EXPECT_THAT(Calls(AttributionPlugin().record, "Event "), IsEmpty())
        << "Only \"TRUE\" leaves the switch on.";
}

TEST_F(AdEventsTest, AfterARestartOfTheFrameworkCallsReachTheNewUnitsAndEventsComeOnce) {
    Start();
    WatchInterstitial();
    Reinitialize();
    WatchInterstitial();

    Note(Orlix::Events().InterstitialDisplayEvent, "display");
    Orlix::StartOrlix();
    Reinitialize();
    WatchInterstitial();
    Orlix::AdService()->AdImpression.Raise(
        AdImpressionInfo("LevelPlay", "break", 0.01, "net", "interstitial", ""));
    EXPECT_THAT(heard, ElementsAre("display"));
    EXPECT_EQ(Calls(AnalyticsPlugin().record, "Event ad ").size(), 3u);
    EXPECT_EQ(Calls(AnalyticsPlugin().record, "Event ad_impression").size(), 1u);
}

TEST_F(AdEventsTest, TheFacadeRepublishesUnderTheOldNames) {
    Boot();
    auto& events = Orlix::Events();
    Note(events.InitializationStartEvent, "start");
    Note(events.FbInitComplete, "social");
    Note(events.VideoSuccessEvent, "success");
    Note(events.VideoCancelEvent, "cancel");
    Note(events.VideoFailEvent, "fail");
    Note(events.InterstitialCloseEvent, "close");
    Note(events.BackFromBackgroundEvent, "back");
    EXPECT_EQ(&Orlix::Instance(), &Orlix::Instance());
    EXPECT_FALSE(Orlix::HasConversionData());
    Settle();
    EXPECT_TRUE(Orlix::HasConversionData());

    WatchVideo(true, true);
    WatchVideo(true, false);
    WatchVideo(false, false);
    WatchInterstitial();
    engine::App().SetFocused(false);
    engine::App().SetFocused(true);
    EXPECT_THAT(heard, ElementsAre("start", "social", "success", "cancel", "fail", "close", "back"));
    EXPECT_THAT(Calls(Plugin<standins::LocalCrashReports, sdk::ICrashReports>().record),
                Contains("Key consent=1.0.0"));
}

TEST_F(AdEventsTest, WithoutServicesTheFacadeAndItsPagesDoNothing) {
    Prepare();
    PageProbe page;
    Quorvel::VazezaDID::Orlix::OrlixAdsVazezaDID().FillContent(page);
    Quorvel::VazezaDID::Orlix::FirebaseFoldout().FillContent(page);
    for (const char* button : {"Show Rewarded Video", "Show Interstitial", "Show Banner", "Hide Banner",
                               "Is Rewarded ready", "Test Event", "Fetch Remote Config"}) {
        page.Click(button);
    }
    EXPECT_THAT(page.Texts(), Contains(HasSubstr("return exists ? False")));
    EXPECT_FALSE(Orlix::IsInterstitialReady("break"));
    EXPECT_TRUE(Orlix::HasConversionData());
    EXPECT_TRUE(Orlix::ShowConsent().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace tests
