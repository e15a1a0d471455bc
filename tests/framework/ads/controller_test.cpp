/*
 * Drives the interstitial controller through a provider whose answers the test scripts, and
 * compares the recorded events with an exact ordered list. Start boots the runtime, picks up the
 * unit and its provider, and subscribes to the events; after that a test calls Show or Prepare on
 * the unit and plays the SDK's part with Fill, Finish or a replaced onShow. Time passes only as
 * the test advances it, which makes retries and time-outs exact.
 */
#include "base/error.h"
#include "base/numbers.h"
#include "framework/ads/ads.h"
#include "framework/ads/contracts/registration.h"
#include "framework/ads/scripted_provider.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/support/framework_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = ScriptedProvider::Answer;

/// The interstitial unit with one scripted provider and the first-ready selector.
class AdControllerTest : public FrameworkTest {
protected:
    void Register(base::TypeRegistry& registry) override {
        RegisterAdvertisements(registry);
        RegisterProvider<ScriptedProvider>(registry);
        Quorvel::RegisterService<AdvertisementsService>(registry);
    }

    ~AdControllerTest() override { RestartRuntime(); }

    void Start(Answer answer = Answer::Fill) {
        Configure(
            R"({"AdvertisementsConfigNode": {"adUnitConfigs": [{"selectorType": "Quorvel.Advertisements.FirstReadySelector`1"}]}})");
        Boot();
        auto& service = *Core::GetService<IAdvertisementsService>();
        unit = service.GetInterstitialController();
        provider = std::dynamic_pointer_cast<ScriptedProvider>(unit->Providers().at(0));
        // Set after Boot, which creates the provider, and before the first frames, so that a
        // request made in those frames already gets the chosen answer.
        provider->answer = answer;
        RunFrames();

        // Subscribing only after the first frames keeps the events of the initial automatic load
        // out of the list, so tests can compare it from their own first call on.
        service.FullscreenAdShown.Subscribe(
            nullptr, [this](bool shown) { events.push_back(shown ? "cover" : "uncover"); });
        unit->Finished.Subscribe(nullptr, [this](const IAdResult& result) {
            events.push_back("finished " + result.ErrorDescription);
        });
        for (const auto& [event, name] : {std::pair(&unit->Ready, "ready"),
                                          {&unit->WillShow, "will show"},
                                          {&unit->Showing, "showing"},
                                          {&unit->ShowFailed, "show failed"}}) {
            event->Subscribe(nullptr, [this, name] { events.push_back(name); });
        }
    }

    IInterstitialController* unit = nullptr;
    std::shared_ptr<ScriptedProvider> provider;
    std::vector<std::string> events;
};

TEST_F(AdControllerTest, AShowRaisesItsEventsInOrderAndHoldsReadinessBack) {
    Start();
    unit->Show([&](const IAdResult& result) { events.push_back(result.ToString()); }, "menu");
    // Both fills arrive while the ad is still up. The list below has a single "ready", and it
    // comes after the finish, although the provider itself reports ready from the first fill on.
    provider->Fill();
    provider->Fill();
    provider->Finish();
    EXPECT_FALSE(unit->IsReady());
    RunFrames();

    EXPECT_THAT(
        events,
        ElementsAre("cover", "will show", "showing", "uncover", "finished ",
                    "Result: WasSuccess: True Type: InterstitialAdResult Provider: ScriptedProvider  ",
                    "ready"));
    RunSeconds(1.1);
    EXPECT_TRUE(unit->IsReady());
}

TEST_F(AdControllerTest, RetriesBackOffToACeilingAndAFillResetsThem) {
    Start(Answer::NoFill);
    // Advances the clock in quarter seconds until the provider's prepare count rises, and returns
    // the time that took. Rounding to whole seconds absorbs the step size.
    const auto secondsToNextPrepare = [&] {
        const double start = clock->Seconds();
        for (const int before = provider->prepares; provider->prepares == before; Poll())
            clock->Advance(0.25);
        return base::RoundToInt(clock->Seconds() - start);
    };
    // The wait doubles after each failure; the second 128 shows that it stops growing there.
    for (const int expected : {1, 2, 4, 8, 16, 32, 64, 128, 128}) EXPECT_EQ(secondsToNextPrepare(), expected);

    provider->answer = Answer::Fill;
    // This waits for the next attempt, which now fills. After a show and a finish the wait is 1
    // again; a kept failure count would give 128.
    secondsToNextPrepare();
    unit->Show();
    provider->Finish();
    RunFrames(2);
    EXPECT_EQ(secondsToNextPrepare(), 1);
}

TEST_F(AdControllerTest, AShowThatBreaksEndsExactlyOnce) {
    Start();
    // Four ways for a show to break: a reported failure, an exception, both together, and the unit
    // being stopped from inside the show call. The third would end the show twice if each signal
    // were handled on its own. Stopping the unit comes last, since the other cases need it
    // running.
    const std::function<void()> breakages[] = {
        [&] { provider->SetState(AdState::ShowFailed); },
        [] { throw base::Error("SDK"); },
        [&] {
            provider->SetState(AdState::ShowFailed);
            throw base::Error("SDK");
        },
        [&] { unit->Deinitialize(); },
    };
    for (const auto& breakage : breakages) {
        provider->onShow = breakage;
        events.clear();
        unit->Show();
        // A finish that arrives after the failure must add nothing to the list.
        provider->Finish();
        EXPECT_THAT(events, ElementsAre("cover", "will show", "show failed", "uncover",
                                        "finished Show Failed Provider was: ScriptedProvider"));
    }
    // Two of the four breakages throw, hence two logged exceptions.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Exception while showing"), HasSubstr("Exception while showing")));
}

TEST_F(AdControllerTest, AShowWithoutAFillFailsAfterTheTimeOut) {
    Start(Answer::Silence);
    unit->Show();
    // 9.9 s and then 10.1 s bracket the ten second limit. No ad was shown, so the list has no
    // "cover", yet "uncover" is still raised.
    RunSeconds(9.9);
    EXPECT_TRUE(events.empty());
    RunSeconds(0.2);
    EXPECT_THAT(events, ElementsAre("show failed", "uncover", "finished No provider available"));
}

TEST_F(AdControllerTest, RequestsDuringAFullscreenShowCannotTakeItsListenerAway) {
    Start();
    // With an onShow that reports no state, the show stays open until Finish is called.
    provider->onShow = [] {};
    int answers = 0;
    unit->Show([&](const IAdResult&) { ++answers; });
    unit->Prepare();
    unit->Show([&](const IAdResult&) { ++answers; });
    // The one prepare is the automatic load from Start; the request made during the show never
    // reached the provider.
    EXPECT_EQ(provider->prepares, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another Show was running")));

    provider->Finish();
    // Both callers get an answer, but the Finished event is raised for just one show.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(std::ranges::count(events, "finished "), 1);
}

TEST_F(AdControllerTest, AnAttemptThatAShowReplacedEndsInSilence) {
    Start(Answer::Silence);
    int failures = 0;
    unit->PrepareFailed.Subscribe(nullptr, [&] { ++failures; });
    unit->Show();
    provider->Fill();
    // Runs past the ten second limit, so a time-out left over from the replaced attempt would fire
    // here and raise the failure count.
    RunSeconds(11);
    provider->Finish();

    EXPECT_EQ(failures, 0);
    EXPECT_THAT(events, ElementsAre("cover", "will show", "showing", "uncover", "finished "));
}

TEST_F(AdControllerTest, ACallbackMayAskAgainFromInsideItsAnswer) {
    Start();
    std::vector<int> answers;
    unit->Prepare([&](bool) { unit->Prepare([&](bool) { answers.push_back(1); }); });
    // The inner Show is a new show that needs its own Finish, which is why 2 is missing after the
    // first one. Both inner calls are made while the outer callback runs, so the controller must
    // accept a new listener while it is answering the old one.
    unit->Show([&](const IAdResult&) { unit->Show([&](const IAdResult&) { answers.push_back(2); }); });
    provider->Finish();
    EXPECT_THAT(answers, ElementsAre(1));

    provider->Finish();
    EXPECT_THAT(answers, ElementsAre(1, 2));
}

TEST_F(AdControllerTest, AUnitThatTheFileForgetsOrMisnamesStillGetsASelector) {
    Configure(
        R"({"AdvertisementsConfigNode": {"adUnitConfigs": [{"selectorType": "NoSuchSelector"}, {"adUnitResultType": "IGoneAdResult"}]}})");
    Boot();

    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_TRUE(Core::GetService<IAdvertisementsService>()->GetRewardedController());
    // Only the unknown selector name is logged as an error; the entry with the unknown result type
    // is passed over, and the rewarded unit, which no entry names, still gets a controller.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find selector type NoSuchSelector")));
}

TEST_F(AdControllerTest, AStopEndsAShowThatStillWaitsAndReleasesTheSelector) {
    Start(Answer::Silence);
    auto selector =
        Core::GetService<AdvertisementsService>()->GetSelector(AdUnitType::Of<IInterstitialAdResult>());
    // The test's own shared pointer is moved into Initialize below, so the weak pointer expires
    // only when the runtime has let go of the selector too.
    const std::weak_ptr<ISelector> watched = selector;
    unit->Initialize(unit->Providers(), std::move(selector));
    unit->Show();

    Core::Deinitialize([] { Core::Initialize(); });
    // Goes past the time-out to show that the show ended by the stop does not end a second time.
    RunSeconds(11);
    EXPECT_THAT(events, ElementsAre("show failed", "uncover", "finished No provider available"));
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace tests
