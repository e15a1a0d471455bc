/*
 * Describes an application as a stack of states with transitions between them. Callers ask the
 * service to enter, switch or leave a state by name; progress and results come back through events
 * on the service and on the states, or through an optional callback. Substates are states too,
 * with added ways to leave or abort.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/service/core_service.h"

// The optional state machine. No implementation ships with the game.
namespace Quorvel::States {

/// How the application gets from one state to another.
class ITransitionDefinition {
public:
    virtual ~ITransitionDefinition() = default;

    virtual std::string Identifier() const = 0;
    // Transitions name their two states by identifier and hold no pointers, so a definition can be
    // read without having either `IState` at hand.
    virtual std::string OriginStateIdentifier() const = 0;
    virtual std::string TargetStateIdentifier() const = 0;
    virtual bool UnloadOriginState() const = 0;
    virtual bool ShowLoadingWindow() const = 0;
    virtual bool AutomaticallyHideLoadingWindow() const = 0;
    virtual bool ReleaseScenesBeforeLoadingNewState() const = 0;
};

/// One state of the application.
class IState {
public:
    virtual ~IState() = default;

    base::Event<> Created;
    base::Event<> Destroyed;
    base::Event<> Loaded;
    base::Event<> Unloaded;
    // These four events pass the state itself, so one handler can serve several states; the four
    // above pass nothing.
    base::Event<IState&> Entered;
    base::Event<IState&> Exited;
    base::Event<IState&> Activated;
    base::Event<IState&> Deactivated;

    virtual std::string Key() const = 0;
    virtual std::string Identifier() const = 0;
    // May be null as far as the type goes, so test it before use.
    virtual ITransitionDefinition* DefaultTransitionDefinitionAsOrigin() const = 0;
    virtual ITransitionDefinition* DefaultTransitionDefinitionAsTarget() const = 0;
};

/// A state entered on top of another.
class ISubState : public virtual IState {
public:
    // `IState` is a virtual base, so a class that also inherits it by another virtual path still
    // has one set of its events, shared by both.
    base::Event<> WillLeave;
    base::Event<> WillAbort;
    base::Event<> Aborted;
    base::Event<> WillTerminate;

    virtual void Leave() = 0;
    virtual void Abort() = 0;
};

/// The previously and the currently active state; either may be null.
using StateSwitchAction = base::Event<IState*, IState*>;

/// A stack of states, of which the top one is active.
class IStateService : public virtual IAsyncCoreService {
public:
    base::Event<> StartSucceeded;
    base::Event<> StartFailed;
    StateSwitchAction ActiveStateWillChange;
    StateSwitchAction ActiveStateChanged;
    base::Event<> ScenesWereUpdated;
    base::Event<> StateWasLoaded;
    base::Event<float> ProgressChangedTo;
    base::Event<> OperationCompleted;

    virtual IState* Active() const = 0;
    virtual IState* CurrentState() const = 0;
    virtual std::vector<IState*> StateStack() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsShuttingDown() const = 0;
    virtual bool IsSwitchingState() const = 0;
    virtual float Progress() const = 0;

    virtual void Run() = 0;
    virtual void StartUp() = 0;
    // Takes an identifier, while `EnterSubstate` takes a key. `IState` has both and both are
    // strings, so a mix-up compiles.
    virtual void EnterState(const std::string& identifier, Callback entered = {}) = 0;
    virtual void SwitchState(const std::string& identifier, Callback entered = {}) = 0;
    // The callback is for leaving the substate, not for entering it as in `EnterState`. It may be
    // omitted, so an implementation must cope with an empty one.
    virtual void EnterSubstate(const std::string& key, Callback left = {}) = 0;
    virtual void UnloadSubstate(const std::string& key) = 0;
    virtual void ReloadCurrentState(Callback reloaded = {}) = 0;
    virtual void ProcessBackRequest() = 0;
    // Has no default callback, so each caller must pass one.
    virtual void ShutDown(Callback finished) = 0;
    virtual void ExitCurrentState() = 0;
    virtual void ExitState(IState& state) = 0;
};

using IStateModule = IStateService;

}  // namespace Quorvel::States
