#pragma once

#include <gmock/gmock.h>

#include "framework/foundation/contracts/localization.h"
#include "framework/foundation/contracts/plugins.h"
#include "framework/foundation/contracts/states.h"
#include "framework/foundation/contracts/ui.h"

// Doubles for the optional services, of which the game ships no implementation.
namespace Quorvel {

/// Starts and stops at once.
class InstantService : public AsyncCoreService {
    void OnInitialize(ResultCallback finished) override { finished(true); }
    void OnDeinitialize(Callback finished) override { finished(); }
};

namespace States {

class MockState : public IState {
public:
    MOCK_METHOD(std::string, Key, (), (const, override));
    MOCK_METHOD(std::string, Identifier, (), (const, override));
    MOCK_METHOD(ITransitionDefinition*, DefaultTransitionDefinitionAsOrigin, (), (const, override));
    MOCK_METHOD(ITransitionDefinition*, DefaultTransitionDefinitionAsTarget, (), (const, override));
};

class MockStateService : public InstantService, public IStateService {
public:
    MOCK_METHOD(IState*, Active, (), (const, override));
    MOCK_METHOD(IState*, CurrentState, (), (const, override));
    MOCK_METHOD(std::vector<IState*>, StateStack, (), (const, override));
    MOCK_METHOD(bool, IsStarted, (), (const, override));
    MOCK_METHOD(bool, IsShuttingDown, (), (const, override));
    MOCK_METHOD(bool, IsSwitchingState, (), (const, override));
    MOCK_METHOD(float, Progress, (), (const, override));
    MOCK_METHOD(void, Run, (), (override));
    MOCK_METHOD(void, StartUp, (), (override));
    MOCK_METHOD(void, EnterState, (const std::string&, Callback), (override));
    MOCK_METHOD(void, SwitchState, (const std::string&, Callback), (override));
    MOCK_METHOD(void, EnterSubstate, (const std::string&, Callback), (override));
    MOCK_METHOD(void, UnloadSubstate, (const std::string&), (override));
    MOCK_METHOD(void, ReloadCurrentState, (Callback), (override));
    MOCK_METHOD(void, ProcessBackRequest, (), (override));
    MOCK_METHOD(void, ShutDown, (Callback), (override));
    MOCK_METHOD(void, ExitCurrentState, (), (override));
    MOCK_METHOD(void, ExitState, (IState&), (override));
};

}  // namespace States

namespace UI {

class MockActivityWindow : public PredefinedWindows::IActivityWindow {
public:
    MOCK_METHOD(bool, IsEnabled, (), (const, override));
    MOCK_METHOD(bool, IsShowing, (), (const, override));
    MOCK_METHOD(bool, IsHiding, (), (const, override));
    MOCK_METHOD(bool, IsVisible, (), (const, override));
    MOCK_METHOD(bool, IsHidden, (), (const, override));
    MOCK_METHOD(bool, IsRegisteredInShowQueue, (), (const, override));
    MOCK_METHOD(bool, IsRegisteredInHideQueue, (), (const, override));
    MOCK_METHOD(int, HierarchyPower, (), (const, override));
    MOCK_METHOD(void, Show, (Callback, Callback), (override));
    MOCK_METHOD(void, ShowWithoutTransition, (Callback, Callback), (override));
    MOCK_METHOD(void, Hide, (Callback, Callback), (override));
    MOCK_METHOD(void, HideWithoutTransition, (Callback, Callback), (override));
    MOCK_METHOD(void, Enable, (), (override));
    MOCK_METHOD(void, Disable, (), (override));
    MOCK_METHOD(std::string, Key, (), (const, override));
    MOCK_METHOD(std::string, SourceScene, (), (const, override));
    MOCK_METHOD(int, RenderLayer, (), (const, override));
    MOCK_METHOD(int, RenderOffset, (), (const, override));
    MOCK_METHOD(engine::Ref<engine::Node>, Canvas, (), (const, override));
    MOCK_METHOD(std::string, Group, (), (const, override));
    MOCK_METHOD(void, Drop, (), (override));
};

class MockUIService : public InstantService, public IUIService {
public:
    MOCK_METHOD(engine::Ref<engine::Node>, Camera, (), (const, override));
    MOCK_METHOD(int, Layer, (), (const, override));
    MOCK_METHOD(bool, IsShrankToSafeArea, (), (const, override));
    MOCK_METHOD(bool, IsHistoryInTransition, (), (const, override));
    MOCK_METHOD(bool, IsFocusInTransition, (), (const, override));
    MOCK_METHOD(PredefinedWindows::IPredefinedWindows*, PredefinedWindows, (), (const, override));
    MOCK_METHOD(IWindowsPools*, WindowsPools, (), (const, override));
    MOCK_METHOD(void, RegisterWindow, (IWindow&), (override));
    MOCK_METHOD(void, UnregisterWindow, (IWindow&), (override));
    MOCK_METHOD(IWindow*, LoadAndRegisterWindow, (const std::string&), (override));
    MOCK_METHOD(void, UnloadAndUnregisterWindow, (const std::string&), (override));
    MOCK_METHOD(void, UnloadRegisteredWindow, (const std::string&), (override));
    MOCK_METHOD(IWindow*, GetCurrentFocusedWindow, (), (const, override));
    MOCK_METHOD(IWindow*, GetTopHistoryWindow, (), (const, override));
    MOCK_METHOD(std::vector<IWindow*>, GetWindowsHistory, (), (const, override));
    MOCK_METHOD(void, HideCurrentFocusedWindow, (), (override));
    MOCK_METHOD(void, DropWindowsFromGroup, (const std::string&), (override));
    MOCK_METHOD(void, PushWindowToHistory, (IWindow&), (override));
    MOCK_METHOD(void, RemoveWindowFromHistory, (IWindow&), (override));
    MOCK_METHOD(std::vector<IWindow*>, GetWindows, (), (const, override));
    MOCK_METHOD(void, ShowWindow, (const std::string&), (override));
    MOCK_METHOD(void, HideWindow, (const std::string&), (override));
    MOCK_METHOD(void, CleanUpCanvases, (), (override));
    MOCK_METHOD(void, LookForNewWindows, (), (override));
};

}  // namespace UI

namespace Localization {

class MockLocalizationService : public InstantService, public ILocalizationService {
public:
    MOCK_METHOD(const ILanguage*, ActiveLanguage, (), (const, override));
    MOCK_METHOD(const ILanguage*, GetLanguage, (const std::string&), (const, override));
    MOCK_METHOD(std::string, GetString, (const std::string&, const std::string&), (const, override));
    MOCK_METHOD(std::string, GetStringFormat, (const std::string&, const std::vector<std::string>&),
                (const, override));
    MOCK_METHOD(std::optional<std::string>, TryGetString, (const std::string&, const std::string&),
                (const, override));
    MOCK_METHOD(std::optional<std::string>, TryGetStringFormat,
                (const std::string&, const std::vector<std::string>&), (const, override));
    MOCK_METHOD(std::string, ApplyBiDi, (const std::string&), (const, override));
    MOCK_METHOD(void, SetActiveLanguage, (const std::string&), (override));
    MOCK_METHOD(std::vector<std::string>, GetAllLanguageNames, (), (const, override));
    MOCK_METHOD(std::vector<const ILanguage*>, GetAllLanguages, (), (const, override));
    MOCK_METHOD(std::vector<std::string>, GetAllLocales, (), (const, override));
    MOCK_METHOD(std::vector<std::string>, GetAllStrings, (), (const, override));
    MOCK_METHOD(bool, ValidateFont, (const std::string&, const std::string&), (const, override));
    MOCK_METHOD(bool, FontSupportsLanguage, (const std::string&, const ILanguage&), (const, override));
    MOCK_METHOD(bool, ValidateFontForCurrentLanguage, (const std::string&), (const, override));
    MOCK_METHOD(void, RegisterILanguageChangeObserver, (ILanguageChangeObserver&), (override));
    MOCK_METHOD(void, UnregisterILanguageChangeObserver, (ILanguageChangeObserver&), (override));
};

}  // namespace Localization

namespace Plugins {

class MockSystem : public Sys::ISystem {
public:
    MOCK_METHOD(void, Initialize, (), (override));
    MOCK_METHOD(void, Deinitialize, (), (override));
    MOCK_METHOD(void, CopyToClipboard, (const std::string&), (override));
    MOCK_METHOD(std::string, GetDeviceLocalization, (), (const, override));
    MOCK_METHOD(std::string, GetDeviceLanguage, (), (const, override));
    MOCK_METHOD(std::string, GetDeviceTypeString, (), (const, override));
    MOCK_METHOD(void, Vibrate, (std::optional<int>), (override));
    MOCK_METHOD(void, EnableOnDemandVibration, (), (override));
    MOCK_METHOD(void, DisableOnDemandVibration, (), (override));
    MOCK_METHOD(bool, IsOnDemandVibrationEnabled, (), (const, override));
};

class MockConfig : public Configuration::IConfig {
public:
    MOCK_METHOD(bool, IsConfigDownloaded, (), (const, override));
    MOCK_METHOD(void, Initialize, (), (override));
    MOCK_METHOD(void, Deinitialize, (), (override));
    MOCK_METHOD(bool, IsInReview, (), (const, override));
    MOCK_METHOD(std::string, GetParameter, (const std::string&, const std::string&), (const, override));
};

class MockPluginsService : public InstantService, public IPluginsService {
public:
    MOCK_METHOD(std::string, GameState, (), (const, override));
    MOCK_METHOD(Adverts::IAds&, Ads, (), (override));
    MOCK_METHOD(Social::ISocial&, Social, (), (override));
    MOCK_METHOD(Sys::ISystem&, System, (), (override));
    MOCK_METHOD(PushNotifications::IPushNotification&, PushNotification, (), (override));
    MOCK_METHOD(LocalNotifications::ILocalNotification&, LocalNotification, (), (override));
    MOCK_METHOD(Tracking::ITracking&, Tracking, (), (override));
    MOCK_METHOD(Configuration::IConfig&, Config, (), (override));
    MOCK_METHOD(GameServices::IGameServices&, GameServices, (), (override));
    MOCK_METHOD(Privacy::IPrivacy&, Privacy, (), (override));
    MOCK_METHOD(void, SetGameState, (const std::string&), (override));
};

}  // namespace Plugins

}  // namespace Quorvel
