/*
 * Follows remote values from the plug-in's fetch into the live map, the callbacks and events, and
 * the patch of the framework's own configuration. Callers share a fetch in flight, so many cases
 * count fetches and note in a list who heard of the outcome. The start makes a fetch of its own,
 * which is part of each count. Other cases stop or quit the framework midway to show that no
 * caller is left waiting and that the next start works again. The last group adds local overrides
 * and the tester page that shows them.
 */
#include <thread>

#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/config/config.h"
#include "framework/services/consent/usercentrics_config_node.h"
#include "framework/services/remote_config/engine_host_handler.h"
#include "framework/services/remote_config/remote_config_config_node.h"
#include "framework/services/remote_config/remote_config_foldout.h"
#include "framework/services/remote_config/remote_config_service.h"
#include "framework/services/services_test.h"
#include "framework/support/page_probe.h"

namespace tests {
namespace {

using namespace Quorvel;
using namespace Quorvel::Firebase;
using RemoteConfigEngineHostHandler::InvokeOnMainThread;

constexpr const char* WaitForRemoteConfig = R"({"servicesFacade": {"waitForRemoteConfig": true}})";
constexpr const char* DelayUntilConsent =
    R"({"core_firebaseRemoteConfig": {"delayFetchUntilConsent": true}})";

class RemoteConfigTest : public ServicesTest {
protected:
    static IFirebaseRemoteConfigService& Remote() { return Get<IFirebaseRemoteConfigService>(); }
    static std::size_t Fetches() { return Calls(RemotePlugin().record, "Fetch").size(); }
    static std::string RuleSet() {
        return Core::Config()
            .GetConfigNode<Privacy::Usercentrics::Configuration::UsercentricsConfigNode>()
            ->ruleSetId;
    }

    // The diff is JSON text inside a JSON string, hence the escaped quotes. It changes the one
    // setting that RuleSet reads back.
    void SetPatch() { SetValues(R"("CORE_CONFIG_DIFF": "{\"usercentrics\": {\"ruleSetId\": \"remote\"}}")"); }

    void FetchWithCallbacks() {
        Remote().FetchRemoteConfig([this](const RemoteValues&) { heard.push_back("success"); },
                                   [this] { heard.push_back("fail"); });
    }

    Lines heard;
};

TEST_F(RemoteConfigTest, TheRemoteDiffPatchesTheLiveConfigurationAndHoldsAfterARestart) {
    SetPatch();
    Boot();
    EXPECT_EQ(RuleSet(), "");
    Settle();
    EXPECT_EQ(RuleSet(), "remote");
    EXPECT_EQ(Fetches(), 1u) << "The handler joins the business logic's fetch.";

    // The server gives no answer in the second run, so the patched value can come only from what
    // the first run stored.
    SetStandIns(R"({"remoteConfig": {"outcome": "Silence"}})");
    Restart();
    EXPECT_EQ(RuleSet(), "remote");
}

TEST_F(RemoteConfigTest, AWaitingFrameworkStartsItsServicesAfterThePatch) {
    Configure(WaitForRemoteConfig);
    SetPatch();
    Boot();
    // While the framework waits for the values, its services are not registered yet; the lookup
    // gives null.
    EXPECT_FALSE(Core::GetService<IFirebaseRemoteConfigService>());
    ASSERT_TRUE(RunUntil(Core::IsInitialized, 1));
    EXPECT_EQ(RuleSet(), "remote");
    Settle();
    EXPECT_THAT(Calls(AttributionPlugin().record, "UserId "), ElementsAre(Not(IsEmpty())));
}

TEST_F(RemoteConfigTest, AWaitingFrameworkStartsWhateverIsWrongWithThePatch) {
    Configure(WaitForRemoteConfig);
    // Text that is no JSON, a null diff beside another value, a null diff alone, and valid JSON
    // that puts an object where the configuration has a list. None of them may keep the framework
    // from starting.
    for (const char* members :
         {R"("CORE_CONFIG_DIFF": "not json")", R"("CORE_CONFIG_DIFF": null, "other": "1")",
          R"("CORE_CONFIG_DIFF": null)",
          R"("CORE_CONFIG_DIFF": "{\"consent\": {\"consentTypeViewConfigurations\": {\"x\": {}}}}")"}) {
        SetValues(members);
        Restart();
        EXPECT_TRUE(Core::IsInitialized()) << members;
        // Discards the errors of this pass, as the test is about the start and not about what gets
        // logged.
        TakeErrors();
    }
}

TEST_F(RemoteConfigTest, AnEmptyDiffKeyStopsOnlyAFrameworkThatWaits) {
    Configure(R"({"core_firebaseRemoteConfig": {"coreDiffKey": ""}})");
    Start();
    EXPECT_TRUE(Core::IsInitialized());
    // Adds to the settings made above: the diff key stays empty, and now the start depends on it.
    Configure(WaitForRemoteConfig);
    Restart();
    EXPECT_FALSE(Core::IsInitialized());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Core remote config key is empty")));
}

TEST_F(RemoteConfigTest, AFetchThatWaitsForConsentGoesOnOnceItIsGivenEvenWhenItBeganBeforeTheServices) {
    Configure(DelayUntilConsent);
    // Keeps the framework from starting on its own, so that the fetch below can begin while no
    // consent service exists.
    Configure(R"({"servicesFacade": {"initializeCoreAutomatically": false}})");
    SetStandIns(R"({"consent": {"answer": "DenyAll"}})");
    Boot();
    IFirebaseRemoteConfig& backend = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
    backend.Initialize();
    const auto early = backend.FetchRemoteConfigAsync();
    Core::Initialize();
    Settle();
    // A refusal does not fail the fetch. It stays open without a call to the server until consent
    // is given.
    EXPECT_TRUE(backend.IsFetching());
    EXPECT_EQ(Fetches(), 0u);

    ChangeConsent(ConsentAnswer::AcceptAll);
    EXPECT_EQ(early.Result(), &backend.RemoteConfig());
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(RemoteConfigTest, CallersShareTheFetchInFlightAndEachHearsOfItOnce) {
    Start();
    FetchWithCallbacks();
    FetchWithCallbacks();
    const auto awaited = Remote().FetchRemoteConfigAsync();
    Settle();
    EXPECT_EQ(awaited.Result(), &Remote().RemoteConfig());
    // One fetch belongs to the start; the three callers above share the other.
    EXPECT_EQ(Fetches(), 2u);

    RemotePlugin().behaviour.outcome = Outcome::NoFill;
    FetchWithCallbacks();
    Settle();
    EXPECT_THAT(heard, ElementsAre("success", "success", "fail"));
    EXPECT_FALSE(Remote().IsRemoteConfigLoaded());
}

/// Says of every result that the server was not asked again.
struct ThrottledPlugin final : sdk::IRemoteConfigPlugin {
    std::shared_ptr<IListener> listener;
    int fetches = 0;

    void SetListener(std::shared_ptr<IListener> value) override { listener = std::move(value); }
    void Initialize(std::int64_t) override {}
    void Fetch() override {
        // Leaves the result's other members at their defaults, which marks it as not fetched. The
        // running number shows which result ended up in the map.
        listener->FetchSucceeded({.changedEntries = {{"fetch", std::to_string(++fetches)}}});
    }
};

TEST_F(RemoteConfigTest, AResultThatWasNotFetchedFillsOnlyAnEmptyMap) {
    beforeStart = [] { sdk::Install<sdk::IRemoteConfigPlugin>(std::make_shared<ThrottledPlugin>()); };
    Start();
    FetchWithCallbacks();
    Settle();
    EXPECT_THAT(heard, ElementsAre("success"));
    // The fetch of the start filled the empty map with "1". The later result "2" is ignored,
    // although its caller is still told of a success.
    EXPECT_EQ(Remote().RemoteConfig().At("fetch"), "1");
}

TEST_F(RemoteConfigTest, QuittingCancelsTheFetchWithoutACallback) {
    Start();
    // Keeps the fetch in flight until the application quits.
    RemotePlugin().behaviour.delay = 1;
    FetchWithCallbacks();
    Remote().RemoteConfigLoadingFailed().Subscribe(&listening, [&] { heard.push_back("event"); });
    Remote().FetchRemoteConfig();
    const auto awaited = Remote().FetchRemoteConfigAsync();
    engine::App().NotifyQuit();
    RunSeconds(2);
    EXPECT_EQ(awaited.Result(), nullptr);
    // Three callers share the cancelled fetch: the failure event is raised once, the awaiting
    // caller gets null, and the failure callback is not run.
    EXPECT_THAT(heard, ElementsAre("event"));
}

TEST_F(RemoteConfigTest, AFetchWhoseNativeCallThrowsFailsAndLeavesTheNextOneFree) {
    Start();
    IFirebaseRemoteConfigService& stopped = Remote();
    Core::Deinitialize();
    Settle();
    // The native call throws, yet the caller gets null and the exception ends up in the log.
    EXPECT_EQ(stopped.FetchRemoteConfigAsync().Result(), nullptr);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("is not open")));

    Core::Initialize();
    FetchWithCallbacks();
    Settle();
    // Had the failed fetch still counted as in flight, this caller would have joined it and heard
    // nothing.
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(RemoteConfigTest, ABackendStoppedBeforeItWasReadyStartsAgain) {
    Boot();
    // Stops right after booting, before the backend has finished its own initialization; the next
    // start must not take it for ready or still busy.
    Core::Deinitialize();
    Settle();
    TakeErrors();
    Core::Initialize();
    FetchWithCallbacks();
    Settle();
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(RemoteConfigTest, AnUpdateChangesTheMapInPlaceAndNamesItsKeys) {
    SetValues(R"("a": "1", "b": "2", "c": "3")");
    Start();
    // Taken before the update and compared after it, which works because the map is changed in
    // place and not replaced.
    const RemoteValues& values = Remote().RemoteConfig();
    Remote().RemoteConfigUpdated().Subscribe(&listening,
                                             [&](const RemoteValues&, const Lines& keys) { heard = keys; });
    SetValues(R"("a": "9", "c": "3")");
    engine::App().SetFocused(false);
    // Regaining the focus is what makes the service look for new values; the test requests no
    // fetch itself.
    engine::App().SetFocused(true);
    Settle();
    // "a" has a new value and "b" is gone, so both are named; "c" is unchanged and is not.
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_EQ(values, (RemoteValues{{"CORE_CONFIG_DIFF", ""}, {"a", "9"}, {"c", "3"}}));
}

TEST_F(RemoteConfigTest, CallbacksKeepTheirOrderBeforeDuringAndAfterTheEngineHost) {
    const auto sendFromThread = [&](std::string name) {
        // Joining makes sure that the callback has been handed over before the next step, which
        // keeps the expected order fixed.
        std::jthread([&] { InvokeOnMainThread([this, name] { heard.push_back(name); }); }).join();
    };
    Prepare();
    sendFromThread("before");
    RunFrames();
    sendFromThread("queued");
    Boot();
    // Called on the main thread with the host running, so it is carried out inside the call, after
    // the two callbacks that were waiting.
    InvokeOnMainThread([&] { heard.push_back("at once"); });
    EXPECT_THAT(heard, ElementsAre("before", "queued", "at once"));

    Settle();
    Core::Deinitialize();
    Settle();
    // Sent while the framework is stopped; it must be kept until the next start and not be lost.
    sendFromThread("between");
    Core::Initialize();
    Settle();
    EXPECT_THAT(heard, ElementsAre("before", "queued", "at once", "between"));
}

class OverridesTest : public RemoteConfigTest {
protected:
    OverridesTest() {
        // Of these three entries just "a" can apply, as "b" is disabled and the last has no key.
        // The tester page accordingly offers one override.
        Configure(R"({"core_firebaseRemoteConfig": {"overrideValues": [
            {"key": "a", "value": "local"}, {"key": "b", "value": "off", "enabled": false}, {"key": "", "value": "x"}]}})");
        SetValues(R"("a": "1", "b": "2")");
        Start();
    }
};

TEST_F(OverridesTest, ApplyOnlyOnceATesterHasSwitchedThemOn) {
    int successes = 0;
    Remote().RemoteConfigLoadingSucceeded().Subscribe(&listening, [&](const RemoteValues&) { ++successes; });
    Remote().FetchRemoteConfig();
    Settle();
    EXPECT_EQ(Remote().RemoteConfig().At("a"), "1");
    EXPECT_EQ(std::exchange(successes, 0), 1);

    Configuration::FirebaseRemoteConfigConfigNode::Current()->SetUseOverrideValues(true);
    Remote().FetchRemoteConfig();
    Settle();
    EXPECT_EQ(Remote().RemoteConfig(), (RemoteValues{{"CORE_CONFIG_DIFF", ""}, {"a", "local"}, {"b", "2"}}));
    // Counted from zero since the exchange above. One requested fetch goes along with three
    // success events here, so subscribers must not take events for fetches.
    EXPECT_EQ(successes, 3);
}

TEST_F(OverridesTest, ThePageListsTheValuesWithTheirMarks) {
    PageProbe page;
    FirebaseRemoteConfigFoldout().FillContent(page);
    page.Click("Fetch Remote Config");
    Settle();
    // The three values are "a", "b" and the core diff entry. Overrides are still switched off, so
    // the mark merely says that one exists.
    EXPECT_THAT(page.Texts(), testing::IsSupersetOf({"Remote Values (3)", "a: 1 [Override Available]"}));

    page.Click("Use 1 overrides");
    EXPECT_EQ(engine::Preferences().GetInt("firebaseRemoteConfig_override_enable"), 1);
    page.Click("Fetch Remote Config");
    Settle();
    // "b" keeps its remote value and the weaker mark, because its entry is disabled.
    EXPECT_THAT(page.Texts(), testing::IsSupersetOf({"a: local [Override]", "b: 2 [Override Available]"}));
    page.Click("Restart App to apply changes");
    EXPECT_TRUE(engine::App().IsQuitRequested());
}

TEST_F(OverridesTest, APageThatIsGoneIsLeftAlone) {
    engine::document::ElementPtr content;
    {
        PageProbe page;
        FirebaseRemoteConfigFoldout().FillContent(page);
        page.Click("Fetch Remote Config");
        // Keeps the elements alive after the page is gone, so that a late change to them would
        // show.
        content = page.Content();
    }
    SetValues(R"("a": "changed")");
    Settle();
    SetValues(R"("a": "changed again")");
    RemotePlugin().Reload();
    Settle();
    // The fetch was under way when the page went, and two updates followed. The count still reads
    // 0, so none of them wrote to the abandoned elements.
    EXPECT_THAT(PageProbe(content, nullptr).Texts(), Contains("Remote Values (0)"));
}

}  // namespace
}  // namespace tests
