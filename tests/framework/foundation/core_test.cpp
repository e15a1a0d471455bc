/*
 * Checks the order in which the core starts and stops its services, and what it does when one is
 * slow, fails, throws or is missing. The small services below write their steps into one shared
 * script, which also tells them where to throw and keeps the callbacks that a test fires by hand.
 * A test registers services first and then calls Start, which prepares the framework and puts the
 * outcome into `result`. Afterwards it compares the recorded steps, the services the core hands
 * out and the logged errors.
 */
#include "engine/canvas/event_system.h"
#include "framework/foundation/assets/assets_service_interface.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/remote_config_handler.h"
#include "framework/foundation/core/start_order.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/input/input_service.h"
#include "framework/support/framework_test.h"

namespace Quorvel {
namespace {

using namespace testing;

/// What the test's services did, and how they are to behave.
struct Script {
    std::vector<std::string> steps;
    // Holds a step such as "+a" or "-a", or "construction", which Quick's constructor looks for.
    // Empty means that nothing throws.
    std::string throwsAt;
    // Set when Slow is asked to start, so a test may call it only after Start.
    ResultCallback finishSlowStart;
    Callback deliverRemoteConfig;

    void Step(const std::string& step) {
        // Recorded before the throw, so a step that fails is still listed.
        steps.push_back(step);
        if (step == throwsAt) throw base::Error("broken");
    }
};

// The core creates the services without arguments, so this shared object is how they and the test
// reach each other.
Script& TheScript() {
    return base::Static<Script>();
}

// The letter makes each instance a type of its own, which lets one body be registered as several
// services.
template <char Name>
class Quick final : public CoreService {
public:
    Quick() {
        if (TheScript().throwsAt == "construction") throw base::Error("broken");
    }

private:
    // The braces build a string from two characters: Quick<'a'> records "+a" here and "-a" when it
    // stops.
    void OnInitialize() override { TheScript().Step({'+', Name}); }
    void OnDeinitialize() override { TheScript().Step({'-', Name}); }
};

using A = Quick<'a'>;
using B = Quick<'b'>;
using C = Quick<'c'>;

// Starts when the test calls the kept callback, with true or false as the result. Its stop
// finishes through the engine host in a later frame, so the host must still be running at that
// time.
class Slow final : public AsyncCoreService {
    void OnInitialize(ResultCallback finished) override { TheScript().finishSlowStart = finished; }
    void OnDeinitialize(Callback finished) override { Core::EngineHost()->InvokeAfter(finished, 0); }
};

class Handler final : public Initialization::IRemoteConfigHandler {
    bool IsAwaitable() const override { return true; }

    void Initialize(Callback delivered) override {
        TheScript().Step("+handler");
        // Kept instead of called, so the configuration counts as delivered when a test says so.
        // This holds up the start only where waitForRemoteConfig is set.
        TheScript().deliverRemoteConfig = delivered;
    }

    void Deinitialize(Callback callback) override {
        TheScript().Step("-handler");
        callback();
    }
};

class CoreTest : public tests::FrameworkTest {
protected:
    CoreTest() { Configure(R"({"servicesFacade": {"remoteConfigHandlerTypeName": "Quorvel.Handler"}})"); }

    // Makes Handler known to the registry, so that the type name in the configuration above can be
    // resolved.
    void Register(base::TypeRegistry& registry) override {
        Utility::ReflectionUtility::Register<Initialization::IRemoteConfigHandler, Handler>(registry);
    }

    template <class Service>
    static void Add(ServiceInfo info = {}) {
        // Registers into the current runtime's types. Tests that call RestartRuntime in a loop
        // therefore add their services again in each round.
        RegisterService<Service>(base::Types(), std::move(info));
    }

    void Start() {
        Prepare();
        Core::Initialize([this](bool succeeded) { result = succeeded; });
    }

    // Empty until the core calls back, which keeps a start that is still waiting apart from one
    // that failed.
    std::optional<bool> result;
};

TEST_F(CoreTest, StartsInDependencyOrderAndStopsInReverse) {
    Add<A>({.required = Services<C>()});
    Add<B>({.required = Services<>()});
    // Slow is not registered, and `after` accepts that: it orders services that are present but
    // does not demand them. So b comes first, then c, then a, which requires c.
    Add<C>({.after = Services<B, Slow>()});
    Core::WillInitialize().Subscribe(nullptr, [] { TheScript().Step("will"); });
    Core::InitializationSucceeded().Subscribe(nullptr, [] { TheScript().Step("started"); });
    Core::Deinitialized().Subscribe(nullptr, [] { TheScript().Step("stopped"); });
    EXPECT_EQ(Core::GetService<A>(), nullptr);

    Start();
    // Several services match the base interface, and the one that started first is returned.
    EXPECT_EQ(Core::GetService<ICoreService>(), Core::GetService<B>());
    Core::Deinitialize();
    EXPECT_THAT(TheScript().steps, ElementsAre("will", "+handler", "+b", "+c", "+a", "started", "-a", "-c",
                                               "-b", "-handler", "stopped"));
    EXPECT_EQ(Core::GetService<A>(), nullptr);
    EXPECT_EQ(Core::EngineHost(), nullptr);
}

TEST_F(CoreTest, OnlyAServiceThatDeclaresNothingWaitsForTheConfigurableOnes) {
    // An empty list is not the same as no list. It says that the service depends on nothing, so it
    // goes ahead of the configurable services, while one that declares nothing waits for them.
    Add<A>({.after = Services<>()});
    Add<B>();
    Prepare();
    std::vector<std::string> order;
    for (const auto& service : Initialization::PlanStartOrder(Core::Config()).services) {
        order.push_back(base::ShortTypeName(service.implementation.type));
    }
    EXPECT_THAT(order, ElementsAre("Quick", "LoggerConfiguratorService", "ActivityService",
                                   "EngineHostService", "InputService", "AssetsService", "Quick"));
}

TEST_F(CoreTest, ASlowServiceHoldsBackTheNextInBothDirections) {
    Add<Slow>();
    Add<A>();
    Start();
    RunFrames(3);
    EXPECT_TRUE(Core::IsInitializing());
    EXPECT_FALSE(Core::GetService<A>()->IsInitialized());
    // A start is already under way, so this callback is dropped instead of being called with a
    // result.
    Core::Initialize([](bool) { FAIL() << "A second start never calls back."; });

    TheScript().finishSlowStart(true);
    RunFrames();
    EXPECT_EQ(result, true);

    Core::Deinitialize();
    EXPECT_TRUE(Core::IsDeinitializing());
    RunFrames();
    EXPECT_FALSE(Core::IsDeinitializing() || Core::IsInitialized());
}

TEST_F(CoreTest, AFailureCountsOnlyWhenFlaggedAndNotIgnored) {
    // Each case gives the flag, the type whose failure is ignored and whether the start should
    // succeed. An unflagged failure does not count, a flagged one does, and a flagged one on the
    // ignore list again does not.
    const std::tuple<bool, std::string, bool> cases[] = {
        {false, "", true}, {true, "", false}, {true, "Quorvel.Slow", true}};
    for (const auto& [flagged, ignored, succeeds] : cases) {
        RestartRuntime();
        Configure(R"({"servicesFacade": {"ignoredInitializationFailureTypes": [")" + ignored + "\"]}}");
        Add<Slow>({.failsStartUp = flagged});
        Add<A>();
        Start();
        TheScript().finishSlowStart(false);
        RunFrames();
        EXPECT_EQ(result, succeeds);
        // A failure that counts ends the start before the next service, so A stays uninitialised.
        // The engine host had started earlier and is left running.
        EXPECT_EQ(Core::GetService<A>()->IsInitialized(), succeeds);
        EXPECT_TRUE(Core::EngineHost()->IsInitialized());
        EXPECT_THAT(TakeErrors(), SizeIs(succeeds ? 0 : 1));
    }
}

TEST_F(CoreTest, AnErrorEndsTheStartAsFailedAndAnotherMayFollow) {
    for (const std::string place : {"+handler", "construction", "+a"}) {
        RestartRuntime();
        // Clears the result of the round before, which would otherwise satisfy the check without a
        // new callback.
        result.reset();
        Add<A>({.required = Services<>()});
        TheScript().throwsAt = place;
        Start();
        EXPECT_EQ(result, false) << place;
        EXPECT_THAT(TakeErrors(), ElementsAre("Exception while initializing services:\nException: broken"));

        TheScript().throwsAt.clear();
        // The runtime is not restarted here, so the failed start must have left the core able to
        // begin again.
        Core::Initialize();
        EXPECT_TRUE(Core::IsInitialized());
    }
}

TEST_F(CoreTest, AnErrorWhileStoppingDoesNotEndTheStop) {
    Add<A>();
    Start();
    TheScript().throwsAt = "-a";
    Core::Deinitialize();
    EXPECT_FALSE(Core::IsInitialized());
    // The error is logged and the stop carries on to its end.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(CoreTest, AMissingOrDoubledRequirementStartsNothing) {
    // The named class does not exist, so IAssetsService has no implementation and A's requirement
    // is missing.
    Configure(R"({"servicesFacade": {"servicesConfig": {"assetsServiceType": "No.Such.Class"}}})");
    Add<A>({.required = Services<Assets::IAssetsService, Slow>()});
    // B is registered under Slow's identity. With Slow itself added as well, that identity has two
    // implementations, which is reported as redundant.
    Add<B>({.identity = typeid(Slow)});
    Add<Slow>();
    Start();
    EXPECT_EQ(result, false);
    // Both faults are found before the first service starts, so none can be reached.
    EXPECT_EQ(Core::GetService<ICoreService>(), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("The reflected type No.Such.Class was not found"),
                            AllOf(HasSubstr("\nMissing required services: "
                                            "'Quorvel.Assets.IAssetsService'.\nRedundant implementations"),
                                  HasSubstr("\n'Quorvel.Slow': 'Quorvel.Quick<"),
                                  HasSubstr("'Quorvel.Slow', \nCheck Service Facade"))));
}

TEST_F(CoreTest, ACycleIsLoggedByTheLoadHook) {
    Add<A>({.required = Services<B>()});
    // `after` counts towards a cycle just as `required` does, so one link of each kind is enough.
    Add<B>({.after = Services<A>()});
    // Boot goes through the load hook, which logs the error. The core remains in its initialising
    // state afterwards.
    Boot();
    EXPECT_TRUE(Core::IsInitializing());
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("Core initialization failed. Cyclic dependency between services found. ")));
}

TEST_F(CoreTest, TheConfigurationChoosesAnImplementationAlsoByItsFormerName) {
    Configure(
        R"({"servicesFacade": {"servicesConfig": {"engineHostServiceType": "Quorvel.Engine.EngineHost, Core"}}})");
    Start();
    EXPECT_NE(Core::EngineHost(), nullptr);

    // InputService exists but does not implement IDataService, so the slot stays empty and the
    // mismatch is logged.
    Configure(R"({"servicesFacade": {"servicesConfig": {"dataServiceType": "Quorvel.Input.InputService"}}})");
    Relaunch();
    EXPECT_EQ(Core::Data(), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("is not an implementation of 'Quorvel.Data.IDataService'")));
}

TEST_F(CoreTest, WaitsForAnAwaitableHandlerWhenAskedTo) {
    Configure(R"({"servicesFacade": {"waitForRemoteConfig": true}})");
    Start();
    EXPECT_EQ(Core::GetService<ICoreService>(), nullptr);
    // Applied while the start waits for the handler. The services have not yet read their
    // settings, so the input service finds the switch off and makes no event system.
    Config::ConfigTools::ApplyPatch(R"({"inputConfig": {"createEventSystem": false}})", false);
    TheScript().deliverRemoteConfig();
    EXPECT_EQ(result, true);
    EXPECT_FALSE(engine::EventSystem::Current());
}

TEST_F(CoreTest, ARestartFromInsideAServiceMakesFreshOnesAndKeepsTheOld) {
    Add<A>();
    Start();
    Config::ConfigTools::ApplyPatch(R"({"activityConfig": {"activityStateKey": "busy"}})", false);
    const A* old = Core::GetService<A>();
    const engine::Ref<engine::Node> temporary = Core::Scene().AddChild("temporary");
    // Stops the core from an event of a service that is itself being stopped. The subscription
    // belongs to the old host, so the new one does not restart again in the remaining frames, and
    // the steps show a single restart.
    Core::EngineHost()->Frame.Subscribe(nullptr, [] { Core::Deinitialize([] { Core::Initialize(); }); });
    RunFrames(3);

    EXPECT_THAT(TheScript().steps, ElementsAre("+handler", "+a", "-a", "-handler", "+handler", "+a"));
    EXPECT_NE(Core::GetService<A>(), old);
    // The old service can still be read after the restart, so a pointer held by code that is still
    // running does not dangle at once.
    EXPECT_FALSE(old->IsInitialized());
    EXPECT_FALSE(temporary);
    // Finding exactly one event system shows that the old service removed its own before the new
    // one was made.
    EXPECT_THAT(engine::Scene::Current().FindAll<engine::EventSystem>(),
                ElementsAre(Core::Input()->EventSystem()));
    // The patch was not permanent, yet it outlasts a restart of the core, because the process has
    // kept running.
    EXPECT_EQ(Core::Config().GetProperty("activityConfig/activityStateKey")->Value(), "busy");
}

TEST_F(CoreTest, AStopThatIsRefusedStillCallsBackAndAShutDownMayKeepTheSlots) {
    // Without the automatic start, Boot leaves the core uninitialised, and the stop below is
    // refused. It still calls back, so a caller waiting for the end does not hang.
    Configure(R"({"servicesFacade": {"initializeCoreAutomatically": false}})");
    Boot();
    bool calledBack = false;
    Core::Deinitialize([&] { calledBack = true; });
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(WasLogged("Cannot start deinitialization process until Core is initialized."));

    Core::Initialize();
    Core::ShutDown(false);
    // After ShutDown(false) the EngineHost slot still gives the old service, while the lookup by
    // type finds nothing.
    EXPECT_NE(Core::EngineHost(), nullptr);
    EXPECT_EQ(Core::GetService<Engine::IEngineHostService>(), nullptr);
}

}  // namespace
}  // namespace Quorvel
