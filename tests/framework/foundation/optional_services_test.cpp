#include "framework/foundation/activity/activity_service.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/events/commands.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/localization/message_dialog_content.h"
#include "framework/foundation/optional_service_mocks.h"
#include "framework/foundation/toolkit/waits.h"
#include "framework/support/framework_test.h"

namespace Quorvel {
namespace {

using namespace Localization;
using namespace testing;

class OptionalServicesTest : public tests::FrameworkTest {
protected:
    /// Registers a double under the default class name of its interface.
    template <class Mock>
    static Mock& Install(const char* name, std::type_index identity) {
        const auto mock = std::make_shared<NiceMock<Mock>>();
        const ServiceInfo info{.identity = identity, .required = Services<>()};
        base::Types().Add<ICoreService>({{name, {}, typeid(Mock), info}, [mock] { return mock; }});
        return *mock;
    }

    ResultCallback Note(std::string step) {
        return [this, step](bool result) { results.push_back(step + (result ? " ok" : " failed")); };
    }

    std::vector<std::string> results;
};

TEST_F(OptionalServicesTest, WithoutThemActivityCompletesAtOnceAndCounts) {
    Boot();
    IActivityService& activity = *Core::Activity();
    activity.Enter(true, Note("enter"));
    activity.Enter();
    activity.Exit(true, Note("first exit"));
    EXPECT_TRUE(activity.IsEntered());
    EXPECT_THAT(results, ElementsAre("enter ok"));

    activity.Exit(true, Note("last exit"));
    activity.Exit(true, Note("extra exit"));
    EXPECT_THAT(results, ElementsAre("enter ok", "first exit ok", "last exit ok", "extra exit failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Trying to exit Activity when it was not entered.")));

    activity.Enter();
    Core::Deinitialize();
    EXPECT_FALSE(activity.IsEntered());
}

TEST_F(OptionalServicesTest, WithoutThemCommandsDoNothingAndAKeyShowsItself) {
    Boot();
    LocaleCommands::SetActiveLanguage(LanguageParam());
    Data::DataCommands::SetBoolProperty(Data::SetBoolPropertyParam());
    Core::RequestBack();
    EXPECT_EQ(LocalizedText(LocalizedEntry("key {0}"), {LocalizedEntry("x", false)}).Value(), "key {0}");
}

TEST_F(OptionalServicesTest, LocalizedTextResolvesOncePerBatch) {
    auto& strings = Install<MockLocalizationService>("Quorvel.Localization.LocalizationService",
                                                     typeid(ILocalizationService));
    ON_CALL(strings, TryGetString("ten", _)).WillByDefault(Return("zehn"));
    Boot();
    LocalizedText text;
    std::string events;
    text.BecameDirty.Subscribe(nullptr, [&] { events += 'd'; });
    text.ValueUpdated.Subscribe(nullptr, [&] { events += 'u'; });

    text.BeginBatchEdit();
    text.SetRawString("{0} of {2}{1}");
    text.SetRawStringParameter(0, "3");
    text.SetLocalizedStringParameter(2, "ten");
    text.EndBatchEdit();
    EXPECT_EQ(text.ToString(), "3 of zehn");
    EXPECT_EQ(events, "dddu");

    text.SetRawString("{3}");
    EXPECT_EQ(text.Value(), "{3}");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Incorrect parameters count (3)")));
    EXPECT_THROW(text.SetRawStringParameter(-1, ""), base::ArgumentException);
}

TEST_F(OptionalServicesTest, OldDialogContentIsMigratedAsItIsRead) {
    const auto content = Json::DeserializeFromString<UI::PredefinedWindows::MessageDialogContent>(
        R"({"title": "t", "textContent": {"labelText": {"localeKey": "body"}}, "textParams": ["p"],
            "buttons": ["yes", "no"], "buttonParams": [["1"]]})");
    EXPECT_EQ(content.titleContent->Value(), "t");
    EXPECT_EQ(content.textContent->Value(), "body");
    EXPECT_THAT(content.textContent->Parameters(), ElementsAre("p"));
    EXPECT_THAT(content.buttonsContent,
                ElementsAre(Pointee(Property(&LocalizedText::Parameters, ElementsAre("1"))),
                            Pointee(Property(&LocalizedText::Parameters, IsEmpty()))));
}

TEST_F(OptionalServicesTest, ThePlugInsDeliverPatchesAndBlockTouches) {
    NiceMock<Plugins::MockSystem> system;
    NiceMock<Plugins::MockConfig> remote;
    auto& plugins = Install<Plugins::MockPluginsService>("Quorvel.TestPlugins.TestPluginsService",
                                                         typeid(Plugins::IPluginsService));
    ON_CALL(plugins, System()).WillByDefault(ReturnRef(system));
    ON_CALL(plugins, Config()).WillByDefault(ReturnRef(remote));
    EXPECT_CALL(remote, GetParameter("CORE_CONFIG_DIFF", ""))
        .WillOnce(Return(""))
        .WillOnce(Return(R"({"activityConfig": {"activitySubstateKey": "busy"}})"));
    Configure(
        R"({"servicesFacade": {"remoteConfigHandlerTypeName": "Quorvel.Initialization.PluginsRemoteConfigHandler"}})");
    Boot();

    remote.NewConfigDownloaded.Raise();
    EXPECT_EQ(Core::Config().GetConfigNode<ActivityConfig>()->activityStateKey, "busy");
    system.DisableAllTouches.Raise();
    EXPECT_TRUE(Core::Activity()->IsEntered());

    Core::Deinitialize();
    remote.NewConfigDownloaded.Raise();
}

class ActivityTest : public OptionalServicesTest {
protected:
    ActivityTest() {
        ON_CALL(states, IsStarted()).WillByDefault(ReturnPointee(&isStarted));
        ON_CALL(states, IsSwitchingState()).WillByDefault(ReturnPointee(&isSwitching));
        ON_CALL(states, EnterState("activity", _)).WillByDefault(Assign(&isSwitching, true));
        ON_CALL(state, Identifier()).WillByDefault(Return("activity"));
        ON_CALL(ui, GetWindows()).WillByDefault(Return(std::vector<UI::IWindow*>{&window}));
        ON_CALL(window, Show).WillByDefault(DoAll(SaveArg<0>(&succeed), SaveArg<1>(&fail)));
        ON_CALL(window, Hide).WillByDefault(DoAll(SaveArg<0>(&succeed), SaveArg<1>(&fail)));
        Boot();
    }

    void Activate(States::IState* active) {
        isSwitching = false;
        states.ActiveStateChanged.Raise(nullptr, active);
    }

    States::MockStateService& states =
        Install<States::MockStateService>("Quorvel.States.StateService", typeid(States::IStateService));
    UI::MockUIService& ui = Install<UI::MockUIService>("Quorvel.UI.UIService", typeid(UI::IUIService));
    NiceMock<States::MockState> state;
    NiceMock<UI::MockActivityWindow> window;
    bool isStarted = true;
    bool isSwitching = false;
    Callback succeed;
    Callback fail;
};

TEST_F(ActivityTest, EntersTheStateThenShowsAndHidesThenLeaves) {
    isStarted = false;
    Core::Activity()->Enter(true, Note("first"));
    Core::Activity()->Enter(true, Note("second"));
    isStarted = true;
    states.StartSucceeded.Raise();
    Activate(&state);
    EXPECT_THAT(results, IsEmpty());
    succeed();

    Core::Activity()->Exit();
    Core::Activity()->Exit(true, Note("exit"));
    EXPECT_CALL(states, ExitState(Ref(state)));
    succeed();
    EXPECT_THAT(results, ElementsAre("first ok", "second ok", "exit ok"));
}

TEST_F(ActivityTest, AnEntryOvertakesAnExitThatWaitsForTheState) {
    Core::Activity()->Enter();
    Core::Activity()->Exit(true, Note("exit"));
    Core::Activity()->Enter(true, Note("enter"));
    EXPECT_THAT(results, ElementsAre("exit failed", "enter ok"));
}

TEST_F(ActivityTest, AnExitEndsAnEntryThatWaitsForATransition) {
    isSwitching = true;
    Core::Activity()->Enter(true, Note("enter"));
    Core::Activity()->Exit(true, Note("exit"));
    EXPECT_THAT(results, ElementsAre("enter failed", "exit ok"));
}

TEST_F(ActivityTest, AFailedShowLeavesTheState) {
    Core::Activity()->Enter(true, Note("enter"));
    Activate(&state);
    EXPECT_CALL(states, ExitState(Ref(state)));
    fail();
    EXPECT_THAT(results, ElementsAre("enter failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Something is interfering")));
}

TEST_F(ActivityTest, AStateLeftBySomeoneElseIsResumed) {
    Core::Activity()->Enter();
    Activate(&state);
    succeed();

    const InSequence inOrder;
    EXPECT_CALL(window, HideWithoutTransition);
    EXPECT_CALL(window, ShowWithoutTransition);
    EXPECT_CALL(states, EnterState("activity", _));
    state.Exited.Raise(state);
    Activate(nullptr);
}

TEST_F(ActivityTest, ARoutineWaitsForAWindowsTransition) {
    bool isShowing = true;
    ON_CALL(window, IsShowing()).WillByDefault(ReturnPointee(&isShowing));
    ON_CALL(window, Key()).WillByDefault(Return("busy"));
    EXPECT_CALL(window, Show);
    const auto waiting = Core::EngineHost()->StartRoutine(WaitForWindowShow("busy"));
    EXPECT_FALSE(Core::EngineHost()->StartRoutine(WaitForWindowHide("unknown")).IsRunning());
    RunFrames(3);
    EXPECT_TRUE(waiting.IsRunning());
    isShowing = false;
    RunFrames();
    EXPECT_FALSE(waiting.IsRunning());
}

}  // namespace
}  // namespace Quorvel
