/*
 * Keeps the framework's whole state in one object and forwards the static calls of `Core` to it. A
 * start loads the configuration, lets the initializer bring up the services, then starts the state
 * machine before success is announced. `Deinitialize` winds down the state machine and the scene
 * first, while `ShutDown` goes straight to the services; both end in `StopServices`. The service
 * getters look up a slot by interface type on each call.
 */
#include "framework/foundation/core/core.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/configurable_services.h"
#include "framework/foundation/core/core_initializer.h"

using Quorvel::Callback;
using Quorvel::Initialization::CoreInitializer;

namespace {

struct CoreState {
    CoreInitializer initializer;
    std::shared_ptr<Quorvel::Config::Config> config;
    engine::Ref<engine::Node> scene;
    // Set here and not read from the initializer, whose `IsInitialized` stays true while it stops.
    // During a stop both `IsInitialized` and `IsDeinitializing` can therefore be true.
    bool isDeinitializing = false;
    bool isShuttingDown = false;

    base::Event<> willInitialize;
    base::Event<> initializationSucceeded;
    base::Event<> initializationFailed;
    base::Event<> willDeinitialize;
    base::Event<> deinitialized;
};

CoreState& State() {
    return base::Static<CoreState>();
}

// The slot is keyed by the interface type, the same key that `CreateServiceInstance` uses. An
// unfilled slot gives null, and `dynamic_cast` passes null through.
template <class Interface>
Interface* Slot() {
    return dynamic_cast<Interface*>(State().initializer.Slot(typeid(Interface)));
}

// The flags are cleared before the event is raised, and a completed stop has already made the
// initializer idle, so a listener or the callback may start the framework again. If the
// initializer was not started, it warns and calls back at once, and the event is raised all the
// same.
void StopServices(bool clearServiceInstances, Callback callback) {
    State().initializer.Deinitialize(clearServiceInstances, [callback = std::move(callback)] {
        State().isDeinitializing = false;
        State().isShuttingDown = false;
        Core::Deinitialized().Raise();
        if (callback) callback();
    });
}

}  // namespace

base::Event<>& Core::WillInitialize() {
    return State().willInitialize;
}

base::Event<>& Core::InitializationSucceeded() {
    return State().initializationSucceeded;
}

base::Event<>& Core::InitializationFailed() {
    return State().initializationFailed;
}

base::Event<>& Core::WillDeinitialize() {
    return State().willDeinitialize;
}

base::Event<>& Core::Deinitialized() {
    return State().deinitialized;
}

bool Core::IsInitialized() {
    return State().initializer.IsInitialized();
}

bool Core::IsInitializing() {
    return State().initializer.IsInitializing();
}

bool Core::IsDeinitializing() {
    return State().isDeinitializing;
}

bool Core::IsShuttingDown() {
    return State().isShuttingDown;
}

void Core::Initialize(Quorvel::ResultCallback callback) {
    if (IsInitialized() || IsInitializing()) return;
    // Raised before the initializer changes its phase, so listeners still see `IsInitializing` as
    // false.
    WillInitialize().Raise();
    // Replaces whatever an earlier `SetConfig` put in place, including one made by a listener of
    // `WillInitialize`.
    SetConfig(Quorvel::Config::ConfigTools::LoadConfig());
    State().initializer.Initialize(State().config, [callback = std::move(callback)](bool succeeded) {
        // The initializer is already in its initialized phase when it calls back, so states can
        // rely on running services. Listeners of `InitializationSucceeded` then find the state
        // machine started.
        if (succeeded && States()) States()->StartUp();
        (succeeded ? InitializationSucceeded() : InitializationFailed()).Raise();
        if (callback) callback(succeeded);
    });
}

void Core::Deinitialize(Callback callback) {
    WillDeinitialize().Raise();
    State().isDeinitializing = true;
    // Runs once the states have ended, so that they can still use their nodes and services while
    // they shut down.
    const auto stop = [callback = std::move(callback)] {
        const auto children = Scene().Children();
        // The loop walks a copy of the list, so destroying a child cannot disturb the iteration.
        // The "Core" node itself survives and serves the next start.
        for (const auto& child : std::vector<engine::Ref<engine::Node>>(children.begin(), children.end())) {
            if (child) child->DestroyNow();
        }
        StopServices(true, callback);
    };
    // Without a state service there is nothing to wait for, and the stop goes on within this call.
    States() ? States()->ShutDown(stop) : stop();
}

// Leaves the state machine and the nodes under `Scene` as they are. `IsShuttingDown` is already
// true when `WillDeinitialize` is raised, which lets listeners tell this stop from `Deinitialize`.
void Core::ShutDown(bool clearServiceInstances, Callback callback) {
    State().isShuttingDown = true;
    WillDeinitialize().Raise();
    State().isDeinitializing = true;
    StopServices(clearServiceInstances, std::move(callback));
}

std::span<Quorvel::ICoreService* const> Core::Services() {
    return State().initializer.Services();
}

Quorvel::Config::Config& Core::Config() {
    // A null configuration counts as not loaded, so after `SetConfig` with null the next call
    // loads it again.
    if (!State().config) SetConfig(Quorvel::Config::ConfigTools::LoadConfig());
    return *State().config;
}

void Core::SetConfig(std::shared_ptr<Quorvel::Config::Config> config) {
    State().config = std::move(config);
}

Quorvel::Data::IDataService* Core::Data() {
    return Slot<Quorvel::Data::IDataService>();
}

Quorvel::Engine::IEngineHostService* Core::EngineHost() {
    return Slot<Quorvel::Engine::IEngineHostService>();
}

Quorvel::IActivityService* Core::Activity() {
    return Slot<Quorvel::IActivityService>();
}

Quorvel::States::IStateService* Core::States() {
    return Slot<Quorvel::States::IStateService>();
}

Quorvel::Input::IInputService* Core::Input() {
    return Slot<Quorvel::Input::IInputService>();
}

Quorvel::Assets::IAssetsService* Core::Assets() {
    return Slot<Quorvel::Assets::IAssetsService>();
}

Quorvel::Advertisements::IAdvertsService* Core::Adverts() {
    return Slot<Quorvel::Advertisements::IAdvertsService>();
}

Quorvel::Audio::IAudioService* Core::Audio() {
    return Slot<Quorvel::Audio::IAudioService>();
}

Quorvel::Localization::ILocalizationService* Core::Localization() {
    return Slot<Quorvel::Localization::ILocalizationService>();
}

Quorvel::Plugins::IPluginsService* Core::Plugins() {
    return Slot<Quorvel::Plugins::IPluginsService>();
}

Quorvel::UI::IUIService* Core::UI() {
    return Slot<Quorvel::UI::IUIService>();
}

Quorvel::Logging::ILoggerConfiguratorService* Core::LoggerConfigurator() {
    return Slot<Quorvel::Logging::ILoggerConfiguratorService>();
}

Quorvel::Initialization::IRemoteConfigHandler* Core::RemoteConfigHandler() {
    return State().initializer.RemoteConfigHandler();
}

engine::Node& Core::Scene() {
    if (!State().scene) State().scene = engine::CreateNode("Core");
    return *State().scene;
}

void Core::RequestBack() {
    auto* focused = UI() ? UI()->GetCurrentFocusedWindow() : nullptr;
    // The handler interface is not a base of the window interfaces, so only a cast at run time can
    // find it. With no focused window the cast gives null and the press goes on to the state
    // machine.
    if (auto* handler = dynamic_cast<Quorvel::UI::IBackRequestHandler*>(focused)) {
        handler->ProcessBackRequest();
    } else if (States()) {
        States()->ProcessBackRequest();
    } else if (UI()) {
        UI()->HideCurrentFocusedWindow();
    }
}
