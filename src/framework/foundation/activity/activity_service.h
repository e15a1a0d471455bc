#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/collections/semaphore.h"
#include "framework/foundation/config/config_node.h"
#include "framework/foundation/contracts/states.h"

namespace Quorvel {

/// The section of `ActivityService`.
class ActivityConfig final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "activityConfig";

    std::string activityStateKey = "activity";  ///< The state that stands for being busy.

    void Fields(auto& f) { f("activityStateKey", activityStateKey, {.formerly = "activitySubstateKey"}); }
};

/// A counted busy mode: while anyone is inside, a window covers the interface and the state machine sits in
/// the activity state. Either may be missing, and then counts as done at once.
class IActivityService : public virtual IAsyncCoreService {
public:
    virtual bool IsEntered() const = 0;
    virtual void Enter(bool withTransition = true, ResultCallback callback = {}) = 0;
    /// The callback waits for the last caller's exit and gets its outcome.
    virtual void Exit(bool withTransition = true, ResultCallback callback = {}) = 0;
};

/// The default activity service.
class ActivityService final : public AsyncCoreService, public IActivityService {
public:
    static ServiceInfo Info();

    bool IsEntered() const override { return entered.IsLocked(); }
    void Enter(bool withTransition = true, ResultCallback callback = {}) override;
    void Exit(bool withTransition = true, ResultCallback callback = {}) override;

private:
    void OnInitialize(ResultCallback finished) override;
    void OnDeinitialize(Callback finished) override;

    void EnterActivityState();
    void EnterState();
    void OnStateMachineStarted();
    void OnActiveStateChanged(States::IState* previous, States::IState* current);
    void OnActivityStateActive(States::IState& state);
    void OnActivityStateExited();
    void ShowWindow(Callback fail);
    void OnShowCancelled();
    void OnShowFailedInState();
    void FinishEntering(bool result);

    void ExitFinally(bool withTransition);
    void AbandonEntry();
    void HideAndLeave(bool withTransition);
    void CallExitCallbacks(bool result);

    std::shared_ptr<ActivityConfig> config = std::make_shared<ActivityConfig>();
    base::Lifetime subscriptions;
    Semaphore entered;
    States::IState* activityState = nullptr;
    std::vector<ResultCallback> enterCallbacks;
    std::vector<ResultCallback> exitCallbacks;
    bool isEntering = false;
    bool enterWithTransition = false;
    bool lastExitStateWithTransition = false;
    bool isAwaitingStateMachineStartup = false;
    bool isAwaitingStateTransition = false;
    bool isAwaitingStateTransitionDuringExit = false;
    bool wasActivityStateAborted =
        false;  ///< Someone else left the activity state while callers were inside.
};

using IActivityModule = IActivityService;
using ActivityModule = ActivityService;

}  // namespace Quorvel
