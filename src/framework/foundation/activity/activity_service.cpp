/*
 * Drives the activity window and the activity state together from a counter of callers. Normally
 * the first Enter asks the state machine for the configured state, its activation shows the
 * window, and that settles the queued enter callbacks. The last Exit hides the window, then leaves
 * the state and settles the exit callbacks. Requests that meet a state machine that is stopped or
 * in the middle of a switch are parked in the isAwaiting flags, which OnStateMachineStarted and
 * OnActiveStateChanged pick up.
 */
#include "framework/foundation/activity/activity_service.h"

#include <utility>

#include "framework/foundation/config/config.h"
#include "framework/foundation/contracts/plugins.h"
#include "framework/foundation/contracts/ui.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/logger_configurator/logger_configurator.h"

namespace Quorvel {
namespace {

UI::IWindow* ActivityWindow() {
    const auto* ui = Core::GetService<UI::IUIService>();
    return ui ? ui->GetWindow<UI::PredefinedWindows::IActivityWindow>() : nullptr;
}

std::string NameOf(const States::IState* state) {
    return state ? state->Identifier() : "";
}

void Leave(States::IState* state) {
    if (state && Core::States()) Core::States()->ExitState(*state);
}

void CallAndClear(std::vector<ResultCallback>& callbacks, bool result) {
    // The list is emptied before the first call, so a callback that calls Enter or Exit queues
    // into a fresh list instead of changing the one being walked.
    for (const ResultCallback& callback : std::exchange(callbacks, {})) {
        if (callback) callback(result);
    }
}

}  // namespace

ServiceInfo ActivityService::Info() {
    // Nothing is required: the state machine and the window are looked up at each use and checked
    // for null, so the service also works without them.
    return {.identity = typeid(IActivityService),
            .required = Services<>(),
            .after = Services<Logging::ILoggerConfiguratorService, States::IStateService, UI::IUIService>()};
}

void ActivityService::OnInitialize(ResultCallback finished) {
    config = Core::Config().GetConfigNode<ActivityConfig>();
    entered.Reset();
    if (auto* states = Core::States()) {
        states->ActiveStateChanged.Subscribe(&subscriptions, [this](auto* previous, auto* current) {
            OnActiveStateChanged(previous, current);
        });
        states->StartSucceeded.Subscribe(&subscriptions, [this] { OnStateMachineStarted(); });
    }
    if (auto* plugins = Core::Plugins()) {
        // Touch blocking by the system plugin counts like any other caller, so each disable needs
        // its matching enable before the activity can end.
        plugins->System().DisableAllTouches.Subscribe(&subscriptions, [this] { Enter(); });
        plugins->System().EnableAllTouches.Subscribe(&subscriptions, [this] { Exit(); });
    }
    finished(true);
}

void ActivityService::OnDeinitialize(Callback finished) {
    subscriptions.RenewLifetime();
    entered.Reset();
    finished();
}

void ActivityService::Enter(bool withTransition, ResultCallback callback) {
    Log::Info("Activity Enter");
    // Overwritten by every call, so the latest caller before the window is shown decides whether
    // it appears with a transition.
    enterWithTransition = withTransition;
    entered.Raise();

    // An exit that still waits for the state switch is called off: its callers get false, while
    // this caller gets true at once, without waiting for the window.
    if (std::exchange(isAwaitingStateTransitionDuringExit, false)) {
        CallExitCallbacks(false);
        if (callback) callback(true);
    } else if (entered.Value() > 1) {
        Log::InfoFormat("Activity was already entered. Raising entered state to '{0}'", entered.Value());
        // A caller that joins while the entry is still under way shares the first caller's result;
        // after that there is nothing left to wait for.
        if (isEntering) {
            enterCallbacks.push_back(std::move(callback));
        } else if (callback) {
            callback(true);
        }
    } else {
        isEntering = true;
        enterCallbacks.push_back(std::move(callback));
        Core::States() ? EnterActivityState() : ShowWindow([this] { OnShowCancelled(); });
    }
}

void ActivityService::EnterActivityState() {
    const States::IStateService& states = *Core::States();
    if (states.IsShuttingDown()) {
        Log::Warning(
            "Activity attempting to enter activity state while state machine is shutting down. This is a "
            "prohibited action.");
        // Shutting down is parked just like not yet started: the entry resumes at the next
        // successful start.
        isAwaitingStateMachineStartup = true;
    } else if (!states.IsStarted()) {
        Log::Info("Activity awaiting for state machine startup.");
        isAwaitingStateMachineStartup = true;
    } else if (states.IsSwitchingState()) {
        Log::Info("Activity awaiting for end of state transition.");
        isAwaitingStateTransition = true;
    } else {
        EnterState();
    }
}

void ActivityService::EnterState() {
    if (config->activityStateKey.empty()) {
        return Log::Error("Activity State in activity config is not configured. Check ActivityConfig.");
    }
    Log::InfoFormat("Enter ActivityState '{0}'", config->activityStateKey);
    Core::States()->EnterState(config->activityStateKey);
}

void ActivityService::OnStateMachineStarted() {
    // Goes back through EnterActivityState rather than straight to EnterState, because the machine
    // may already be switching or shutting down again.
    if (std::exchange(isAwaitingStateMachineStartup, false)) EnterActivityState();
}

void ActivityService::OnActiveStateChanged(States::IState* previous, States::IState* current) {
    // Changes reported in the middle of a switch are skipped; the parked work below needs a
    // machine that can accept a new state.
    if (Core::States()->IsSwitchingState() || Core::IsDeinitializing()) return;

    if (std::exchange(isAwaitingStateTransition, false)) {
        // OnActivityStateExited hid the window, so it is brought back here before the state itself
        // is entered again.
        if (std::exchange(wasActivityStateAborted, false) && ActivityWindow())
            ActivityWindow()->ShowWithoutTransition();
        EnterState();
    } else if (current && isEntering && current->Identifier() == config->activityStateKey) {
        Log::InfoFormat("ActivityState became active over '{0}'", NameOf(previous));
        OnActivityStateActive(*current);
    }
}

void ActivityService::OnActivityStateActive(States::IState& state) {
    // A postponed exit has already brought the counter to zero, so its flag must be let through
    // here as well.
    if (!IsEntered() && !isAwaitingStateTransitionDuringExit) {
        return Log::Warning(
            "Activity State became active without use of Core.Activity service. This is not recommended.Use "
            "'Core.Activity.Enter' instead of manipulating ActivityState yourself.");
    }
    if (!activityState) {
        activityState = &state;
        // The handler stays subscribed after the state exits, while activityState goes back to
        // null. Removing it first keeps a single handler when the same state becomes active again.
        state.Exited.Unsubscribe(&subscriptions);
        state.Exited.Subscribe(&subscriptions, [this](States::IState&) { OnActivityStateExited(); });
    }
    // The last caller left while the state was still being switched to. The window is never shown;
    // the exit runs now, with the transition choice saved by ExitFinally.
    if (std::exchange(isAwaitingStateTransitionDuringExit, false)) {
        isAwaitingStateTransition = false;
        isEntering = false;
        HideAndLeave(lastExitStateWithTransition);
    } else {
        ShowWindow([this] { OnShowFailedInState(); });
    }
}

void ActivityService::OnActivityStateExited() {
    activityState = nullptr;
    // With the counter at zero this is the service's own exit and needs no follow-up. Otherwise
    // callers are still inside, so the state is re-entered after the next switch.
    if (!IsEntered()) return;
    Log::Info("ActivityState exited. It will be resumed once next state is loaded.");
    wasActivityStateAborted = true;
    isAwaitingStateTransition = true;
    if (ActivityWindow()) ActivityWindow()->HideWithoutTransition();
}

void ActivityService::ShowWindow(Callback fail) {
    const Callback success = [this] { FinishEntering(true); };
    UI::IWindow* window = ActivityWindow();
    // A window that is missing or already visible gives no show callback to wait for, so success
    // is reported directly, before this method returns.
    if (!window || window->IsVisible()) {
        Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
        return success();
    }
    Log::Info("Activity show ActivityWindow");
    enterWithTransition ? window->Show(success, fail) : window->ShowWithoutTransition(success, fail);
}

void ActivityService::OnShowCancelled() {
    // If everyone has left by now, the show was cut short by the exit, which is no error.
    if (!IsEntered()) return;
    Log::Error(
        "Something is interfering with ActivityWindow while Activity is using it. This should never happen!");
    FinishEntering(false);
}

void ActivityService::OnShowFailedInState() {
    // HideAndLeave takes activityState before it hides, so null means that an exit is already
    // dealing with the state.
    if (!activityState) return;
    OnShowCancelled();
    Leave(std::exchange(activityState, nullptr));
}

void ActivityService::FinishEntering(bool result) {
    isEntering = false;
    Log::InfoFormat("Activity finish entering with result '{0}'", result);
    CallAndClear(enterCallbacks, result);
}

void ActivityService::Exit(bool withTransition, ResultCallback callback) {
    Log::Info("Activity Exit");
    // Queued before the counter is touched, so an unmatched exit and a regular one settle it in
    // the same way. With two callers inside, the first Exit lowers the count from 2 to 1 and its
    // callback waits; the second reaches 0 and both get the same result.
    exitCallbacks.push_back(std::move(callback));
    try {
        entered.Release();
    } catch (const base::Error& error) {
        CallExitCallbacks(false);
        return Log::ErrorFormat("Trying to exit Activity when it was not entered.\n {0}", error.Message());
    }
    if (IsEntered()) {
        Log::InfoFormat("Activity entered state released. Current entered state is '{0}'", entered.Value());
    } else {
        ExitFinally(withTransition);
    }
}

void ActivityService::ExitFinally(bool withTransition) {
    lastExitStateWithTransition = withTransition;
    // The order matters: a parked entry has no active state to leave and is simply dropped. Only
    // when the machine is switching and the activity state is not active yet does the exit have to
    // wait for OnActivityStateActive.
    if (std::exchange(isAwaitingStateMachineStartup, false)) {
        Log::Info("Exit Activity during state during state machine startup wait");
        AbandonEntry();
    } else if (std::exchange(isAwaitingStateTransition, false)) {
        Log::Info("Exit Activity during state transition wait");
        AbandonEntry();
    } else if (activityState || !Core::States() || !Core::States()->IsSwitchingState()) {
        HideAndLeave(withTransition);
    } else {
        isAwaitingStateTransitionDuringExit = true;
    }
}

void ActivityService::AbandonEntry() {
    // An entry that had finished before the state was aborted has already reported its result, so
    // only an unfinished one is told false. The exit succeeds, since nothing is left to hide.
    if (isEntering) FinishEntering(false);
    CallExitCallbacks(true);
}

void ActivityService::HideAndLeave(bool withTransition) {
    // The member is cleared at once and the callbacks keep their own copy, as hiding may end
    // later.
    States::IState* state = std::exchange(activityState, nullptr);
    const Callback success = [this, state] {
        Log::InfoFormat("Hide Activity Window Success. Leaving ActivityState '{0}'", NameOf(state));
        Leave(state);
        CallExitCallbacks(true);
    };
    const Callback fail = [this, state] {
        Log::Info("Hide Activity Window Fail.");
        // If someone has entered again during the hide, the state is left in place for them.
        if (!IsEntered() && state) {
            Log::Info("Leaving ActivityState on exit cancel");
            Leave(state);
        }
        CallExitCallbacks(false);
    };

    UI::IWindow* window = ActivityWindow();
    if (!window) {
        Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
        return success();
    }
    Log::Info("Activity hide ActivityWindow");
    withTransition ? window->Hide(success, fail) : window->HideWithoutTransition(success, fail);
}

void ActivityService::CallExitCallbacks(bool result) {
    Log::InfoFormat("Activity call exit callback with result '{0}'", result);
    CallAndClear(exitCallbacks, result);
}

}  // namespace Quorvel
