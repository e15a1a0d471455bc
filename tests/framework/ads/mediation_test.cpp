#include "base/error.h"
#include "engine/canvas/modal.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/ads/ads.h"
#include "framework/ads/level_play/level_play_config_node.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/ads/tester/advertisements_foldout.h"
#include "framework/ads/tester/mediation_foldouts.h"
#include "framework/support/framework_test.h"
#include "framework/support/page_probe.h"
#include "sdk/plugins.h"
#include "standins/mediation/local_mediation.h"

namespace tests {
namespace {

using namespace Quorvel::Advertisements;
using standins::Outcome;
using testing::Contains;
using testing::ElementsAre;

/// The stand-in, whose rewarded show call can be made to throw.
class BreakableMediation final : public standins::LocalMediation {
public:
    bool throwOnShow = false;

    void ShowRewardedVideo(const std::string& placement) override {
        if (throwOnShow) throw base::Error("The SDK broke.");
        LocalMediation::ShowRewardedVideo(placement);
    }
};

/// The three units over the mediation's stand-in, with no consent or attribution service.
class MediationTest : public FrameworkTest {
protected:
    void Register(base::TypeRegistry& registry) override {
        standins::InstallMediationStandIns();
        sdk::Install<sdk::IMediation>(std::make_shared<BreakableMediation>());
        RegisterAdvertisements(registry);
        RegisterMediation(registry);
        Quorvel::RegisterService<AdvertisementsService>(registry);
    }

    void Start(Outcome outcome = Outcome::Success) {
        Boot();
        Sdk().behaviour.outcome = outcome;
        RunFrames(10);
    }

    static BreakableMediation& Sdk() {
        return dynamic_cast<BreakableMediation&>(sdk::Get<sdk::IMediation>());
    }
    static IAdvertisementsService& Ads() { return *Core::GetService<IAdvertisementsService>(); }
    static IBannerController& Banner() { return *Ads().GetBannerController(); }

    // Runs five frames before looking, so that a banner just asked for or taken down has time to
    // appear or go.
    bool BannerIsUp() {
        RunFrames(5);
        return static_cast<bool>(engine::Scene::Current().Find("BannerAd"));
    }

    void CloseTheCard() {
        RunFrames(2);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(engine::Modal::Topmost());
        PressEscape();
    }

    void PressEscape() {
        // Sends the press and the release in separate frames, so Escape is not left held down for
        // the next use.
        for (const bool down : {true, false}) {
            engine::Input().Push(engine::KeyInput{engine::Key::Escape, down});
            RunFrames();
        }
    }
};

TEST_F(MediationTest, ARewardIsEarnedOnlyByWaitingAndEveryShowIsAnImpression) {
    // Both loading modes must behave alike. The runtime is restarted on each pass, so the unit and
    // the impression subscription have to be obtained again.
    for (const char* automatic : {"true", "false"}) {
        Configure(
            base::Format(R"({{"LevelPlayConfigNode": {{"automaticRewardedLoading": {0}}}}})", automatic));
        RestartRuntime();
        Start();
        std::vector<std::string> seen;
        Ads().AdImpression.Subscribe(nullptr, [&](const IAdImpressionInfo& ad) {
            seen.push_back(
                base::Format("{0} {1} {2} {3}", ad.Mediation(), ad.AdFormat(), ad.Placement(), ad.Revenue()));
        });
        IRewardedController& unit = *Ads().GetRewardedController();
        // Closing after 1 s earns nothing, closing after 7 s earns the reward.
        for (const double watched : {1.0, 7.0}) {
            ASSERT_TRUE(RunUntil([&] { return unit.IsReady(); }, 3));
            unit.Show(
                [&](const IRewardedAdResult& result) { seen.push_back(base::ToText(result.WasRewarded)); },
                "shop");
            RunSeconds(watched);
            CloseTheCard();
        }
        const std::string impression = "LevelPlay rewarded_video shop 0.02";
        // The impression is reported before the show's answer, and also for the ad that was closed
        // early.
        EXPECT_THAT(seen, ElementsAre(impression, "False", impression, "True"));
    }
}

TEST_F(MediationTest, AShowThatWasStartedEndsOnceLiftsTheCoverAndPaysAtMostOnce) {
    struct Case {
        const char* name;
        Outcome outcome;
        /// Runs once the unit is as ready as it gets, before the show.
        std::function<void()> before;
        /// Runs once the show was asked for.
        std::function<void()> during;
        bool paid;
        /// A line that only this way of ending writes.
        const char* logged;
    };
    // Builds a step that watches for the given time and then closes the card. It copies seconds,
    // because the step runs long after this call has returned.
    const auto watchFor = [this](double seconds) {
        return [this, seconds] {
            RunSeconds(seconds);
            CloseTheCard();
        };
    };
    const Case cases[] = {
        {"watched to the end", Outcome::Success, {}, watchFor(7), true, "OnRewardedVideoAdRewardedEvent"},
        {"no fill", Outcome::NoFill, {}, {}, false, "No ads to show"},
        {"load time-out", Outcome::Silence, {}, {}, false, "Prepare TIMEOUT 10000ms"},
        {"failed show",
         Outcome::Success,
         [] { Sdk().behaviour.outcome = Outcome::Failure; },
         {},
         false,
         "The ad broke"},
        {"early close", Outcome::Success, {}, watchFor(1), false, "OnRewardedVideoAdClosedEvent"},
        {"exception from the show call",
         Outcome::Success,
         [] { Sdk().throwOnShow = true; },
         {},
         false,
         "The SDK broke."},
        {"re-initialise mid-show",
         Outcome::Success,
         {},
         [this] {
             RunSeconds(1);
             // Restarts the runtime while the ad is on screen. Escape follows 8 s into the ad,
             // long enough to earn a reward in the "watched to the end" case, but the old show
             // must already have ended unpaid.
             Core::Deinitialize([] { Core::Initialize(); });
             RunSeconds(7);
             PressEscape();
         },
         false,
         "WasSuccess: False WasRewarded: False Type: LevelPlayRewardedAdResult"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RestartRuntime();
        std::vector<std::string> lines;
        // Subscribed before Start, so lines written during boot and the first load are caught as
        // well.
        base::Static<base::LogStream>().Logged.Subscribe(
            nullptr, [&](const base::LogEntry& entry) { lines.push_back(entry.text); });
        Start(test.outcome);
        IRewardedController& unit = *Ads().GetRewardedController();
        // The no-fill and silent cases never become ready, so they go straight to a show that has
        // to load first.
        if (test.outcome == Outcome::Success) ASSERT_TRUE(RunUntil([&] { return unit.IsReady(); }, 3));
        if (test.before) test.before();

        std::vector<bool> covered;
        Ads().FullscreenAdShown.Subscribe(nullptr, [&](bool shown) { covered.push_back(shown); });
        int finishes = 0;
        int rewards = 0;
        unit.Show(
            [&](const IRewardedAdResult& result) {
                ++finishes;
                rewards += result.WasRewarded;
            },
            "shop");
        if (test.during) test.during();
        // Outlasts the ten second load time-out, so a case that waits for it has ended by the
        // checks below.
        RunSeconds(12);
        if (engine::Modal::Topmost()) PressEscape();
        RunSeconds(1);

        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(rewards, test.paid ? 1 : 0);
        // Stops here when nothing was recorded, because back() on an empty vector is undefined.
        ASSERT_FALSE(covered.empty());
        EXPECT_FALSE(covered.back()) << "the waiting cover stays up";
        // The cover may be raised in any case, but it has to be lifted exactly once.
        EXPECT_EQ(std::ranges::count(covered, false), 1);
        EXPECT_FALSE(unit.IsShowing());
        EXPECT_THAT(lines, Contains(testing::HasSubstr(test.logged)));
        TakeErrors();
    }
}

TEST_F(MediationTest, UnitsRecoverWhenTheFillComesBack) {
    Start(Outcome::NoFill);
    RunSeconds(20);
    EXPECT_FALSE(Ads().GetInterstitialController()->IsReady());
    Banner().Show();
    EXPECT_FALSE(BannerIsUp());

    Sdk().behaviour.outcome = Outcome::Success;
    // Failed loads are retried after 1, 2, 4, 8 and 16 s, so attempts fall near 0, 1, 3, 7, 15 and
    // 31 s. After 20 s without a fill the next one is about 11 s away, well inside the 40 s
    // allowed.
    EXPECT_TRUE(RunUntil([] { return Ads().GetInterstitialController()->IsReady(); }, 40));
    EXPECT_TRUE(RunUntil([&] { return BannerIsUp(); }, 30));
}

TEST_F(MediationTest, ABannerMakesWayForFullscreenAdsAndComesBackUnlessItWasHidden) {
    Start();
    int refreshes = 0;
    Banner().Finished.Subscribe(nullptr, [&](const IAdResult&) { ++refreshes; });
    Banner().Show();
    // Show is called once, so the three finishes come from the banner renewing itself.
    RunSeconds(51);
    EXPECT_EQ(refreshes, 3);

    // The hidden pass must come last: it leaves the banner down, and each pass begins by expecting
    // it up.
    for (const bool hidden : {false, true}) {
        EXPECT_TRUE(BannerIsUp());
        if (hidden) Banner().Hide();
        Ads().GetInterstitialController()->Show();
        EXPECT_FALSE(BannerIsUp());
        CloseTheCard();
        EXPECT_EQ(BannerIsUp(), !hidden);
    }
}

TEST_F(MediationTest, RegainedFocusBringsBackOnlyWhatItsLossHid) {
    Configure(R"({"AdvertisementsConfigNode": {"destroyBannersOnFocusLost": true}})");
    Start();
    Banner().Show();
    for (const bool hidden : {false, true}) {
        EXPECT_TRUE(BannerIsUp());
        if (hidden) Banner().Hide();
        // In the second pass the banner is already hidden when focus goes, so the loss took
        // nothing down and the return must restore nothing.
        engine::App().SetFocused(false);
        EXPECT_FALSE(BannerIsUp());
        engine::App().SetFocused(true);
        EXPECT_EQ(BannerIsUp(), !hidden);
    }
}

TEST_F(MediationTest, ABannerDestroyedWhileItLoadsCanBeShownAgain) {
    Start();
    // Slows the load so that Destroy arrives before its answer. The two seconds that follow let
    // the late answer come in, and it must not put the banner up.
    Sdk().behaviour.delay = 1;
    Banner().Show();
    Banner().Destroy();
    RunSeconds(2);
    EXPECT_FALSE(BannerIsUp());
    Banner().Show();
    EXPECT_TRUE(BannerIsUp());
}

TEST_F(MediationTest, ALoadedAdPutsThePlayerInTheLowestBandAtOrAboveItsWorth) {
    Configure(R"({"LevelPlayConfigNode": {"interstitialDynamicSegmentation": true}})");
    Start();
    // No show was asked for: the load that Start sets off is enough to choose the segment.
    EXPECT_THAT(Sdk().record.Calls(), Contains("setSegment LowerValuable"));

    const auto config = LevelPlay::LevelPlayConfigNode::Get();
    EXPECT_EQ(config->SegmentFor(75)->segmentName, "HighValuable");
    EXPECT_EQ(config->SegmentFor(0)->segmentName, "LowestValuable");
    // A worth above the highest band yields a null pointer, so a caller has to check before
    // reading the name.
    EXPECT_EQ(config->SegmentFor(301), nullptr);
}

TEST_F(MediationTest, TheTesterPageDrivesAUnitAndMayCloseBeforeTheShowEnds) {
    Start();
    {
        // The page and the foldout are destroyed at the end of this block while the ad is still
        // up. Closing the card afterwards raises the show's last events, which must not reach the
        // destroyed foldout.
        PageProbe page;
        VazezaDID::AdvertisementsFoldout foldout;
        foldout.FillContent(page);
        page.Click("Show()");
        RunFrames(2);
        EXPECT_THAT(page.Texts(), testing::IsSupersetOf(
                                      {"Logs (3)", "← Showing event", "Auto prepare: Enabled", "Hide()"}));
    }
    CloseTheCard();
    EXPECT_FALSE(Ads().GetInterstitialController()->IsShowing());

    PageProbe page;
    // The foldout is a temporary that is gone before the click, so the button's handler must work
    // without it.
    LevelPlay::LevelPlayFoldout().FillContent(page);
    page.Click("Copy adapter versions:");
    EXPECT_EQ(engine::App().Clipboard(), "Android adapters:\nLocal: 1.0.0\n");
}

}  // namespace
}  // namespace tests
