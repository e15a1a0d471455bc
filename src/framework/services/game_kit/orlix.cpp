/*
 * Turns the framework's ad, social and lifecycle events into those of `OrlixEvents`. `StartOrlix`
 * puts one component on a scene node and ties it to the core's start and shutdown. Each core start
 * then reports the module versions, binds the ad controllers and waits for the social SDK. The ad
 * subscriptions are keyed to `bindings`, which is renewed at core shutdown, so the next start
 * binds afresh.
 */
#include "framework/services/game_kit/orlix.h"

#include "base/log.h"
#include "base/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/module_info/core_module_info.h"
#include "framework/services/crash_reporting/crashlytics_service.h"
#include "framework/services/social/facebook_service_interface.h"

// The component, which republishes the framework's events. The static calls are in "orlix_calls.cpp".
namespace Vantorp::Brevix {
namespace {

using namespace Quorvel;
using namespace Quorvel::Advertisements;

// Gives the component reference its own type as the key for `base::Static`. The reference is empty
// until `StartOrlix` fills it.
struct TheComponent {
    engine::Ref<Orlix> instance;
};

void OnInterstitialFinished(const IInterstitialAdResult& result) {
    if (!result.WasSuccess) return Log::Info("Not invoking events on finish as the ad failed");
    Orlix::Events().InterstitialCloseEvent.Raise();
}

// Raises exactly one event per result. Without success it is `VideoFailEvent`, whatever
// `WasRewarded` says; success with a reward gives `VideoSuccessEvent`, success without one
// `VideoCancelEvent`.
void OnRewardedFinished(const IRewardedAdResult& result) {
    const OrlixEvents& events = Orlix::Events();
    if (!result.WasSuccess) return events.VideoFailEvent.Raise();
    (result.WasRewarded ? events.VideoSuccessEvent : events.VideoCancelEvent).Raise();
}

}  // namespace

sdk::Texts ZQCoreModules::Modules() {
    return ModuleInfo::CoreModuleInfo::Versions();
}

// Needs no component, so a game can subscribe before `StartOrlix` runs.
OrlixEvents& Orlix::Events() {
    return base::Static<OrlixEvents>();
}

Orlix& Orlix::Instance() {
    StartOrlix();
    return *base::Static<TheComponent>().instance;
}

void Orlix::StartOrlix() {
    // Must stay a reference: the assignment below has to reach the static itself.
    engine::Ref<Orlix>& instance = base::Static<TheComponent>().instance;
    if (instance) return;
    // Raised before the component exists, so only handlers that subscribed before this call hear
    // it.
    Events().InitializationStartEvent.Raise();
    instance = engine::CreateNode("Orlix").Add<Orlix>();
    // With the core already up, the work is done at once. The subscriptions below serve later
    // starts and shutdowns.
    if (Core::IsInitialized()) instance->OnCoreInitialization();
    Core::InitializationSucceeded().Subscribe(instance.Get(), &Orlix::OnCoreInitialization);
    Core::WillDeinitialize().Subscribe(instance.Get(), &Orlix::OnCoreDeinitialization);
}

void Orlix::OnCoreInitialization() {
    Log::Info("Orlix :: OnCoreInitialization");
    if (auto* crashReports = Core::GetService<Firebase::IFirebaseCrashlyticsService>()) {
        for (const auto& [moduleId, version] : ZQCoreModules::Modules())
            crashReports->SetCustomKey(moduleId, version);
    }
    SetAdEvents();
    AwaitSocialSdk();
}

// A controller that is null now stays unbound until the next core start, since nothing else calls
// this.
void Orlix::SetAdEvents() {
    const OrlixEvents& events = Events();
    if (IInterstitialController* interstitial = InterstitialController()) {
        // `Finished` carries a result and needs a handler that reads it; the events without
        // arguments go through `Republish`.
        interstitial->Finished.Subscribe(&bindings, OnInterstitialFinished);
        Republish(interstitial->Showing, events.InterstitialDisplayEvent);
        Republish(interstitial->Clicked, events.InterstitialClickEvent);
        Republish(interstitial->ShowFailed, events.InterstitialFailEvent);
    }
    if (IRewardedController* rewarded = RewardedController()) {
        rewarded->Finished.Subscribe(&bindings, OnRewardedFinished);
        Republish(rewarded->Showing, events.VideoDisplayEvent);
        Republish(rewarded->Clicked, events.VideoClickEvent);
    }
    if (IBannerController* banner = BannerController()) Republish(banner->Showing, events.BannerDisplayEvent);
}

// The lambda keeps a reference to `target`, so pass only events that outlive the subscription,
// such as the members of `Events()`.
void Orlix::Republish(base::Event<>& source, const base::Event<>& target) {
    source.Subscribe(&bindings, [&target] { target.Raise(); });
}

void Orlix::AwaitSocialSdk() {
    auto* social = Core::GetService<Facebook::IFacebookService>();
    if (!social) return;
    if (social->IsSdkInitialized()) return Events().FbInitComplete.Raise();
    // Keyed to the component, not to `bindings`, and removed by its own first call, so a repeated
    // `SdkInitialized` does not raise `FbInitComplete` again.
    social->SdkInitialized.Subscribe(this, [this, social] {
        social->SdkInitialized.Unsubscribe(this);
        Events().FbInitComplete.Raise();
    });
}

void Orlix::OnPause(bool paused) {
    // Handlers run before `isPaused` changes, so `IsPaused()` still gives the earlier value inside
    // them.
    if (!paused) Events().BackFromBackgroundEvent.Raise();
    isPaused = paused;
}

}  // namespace Vantorp::Brevix
