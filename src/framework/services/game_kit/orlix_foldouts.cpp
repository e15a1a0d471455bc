/*
 * Fills two tester pages whose buttons make real calls, so that ads, analytics and remote config
 * can be tried on a device. The ad page goes through the static game-kit facade, while the
 * Firebase page looks up its services itself at each press. Readiness and fetched values go to the
 * log; the page shows only the text of the calls.
 */
#include "framework/services/game_kit/orlix_foldouts.h"

#include "base/log.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/services/analytics/firebase_service.h"
#include "framework/services/game_kit/orlix.h"
#include "framework/services/remote_config/remote_config_service_interface.h"

namespace Quorvel::VazezaDID::Orlix {
namespace {

using Kit = Vantorp::Brevix::Orlix;
using Advertisements::DefaultPlacement;

// The labels show the code that a game would write, and are added even without the service; the
// event itself is sent only when the service exists. Each press adds the labels again.
void SendTestEvent(IElementFactory& page) {
    auto* service = Core::GetService<Firebase::IFirebaseService>();
    page.AddLabel(base::Format("  var service = Core.GetService<IFirebaseService>(); return exists ? {0}",
                               service != nullptr));
    page.AddLabel(R"(valueDict =  { { "keyA", 1.0f }, { "keyB", "val2" }, { "keyC", 15 } };)");
    page.AddLabel(R"(Core.GetService<IFirebaseService>().LogEvent("testEvent", valueDict)");
    if (service) Firebase::FirebaseSDKFoldout::LogTestEvent(*service);
}

void FetchRemoteConfig(IElementFactory& page) {
    auto* service = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!service) return Log::Info("No FirebaseRemoteConfig");
    // Both callbacks only write to the log, so neither needs the page to be there still.
    service->FetchRemoteConfig(
        [](const Firebase::RemoteValues& values) {
            base::LogInfo("[FirebaseTester]: Config Received :\n");
            for (const auto& [key, value] : values) base::LogInfo("Firebase: {0}={1}", key, value);
        },
        [] { base::LogInfo("[FirebaseTester]: Fetch failed"); });
    // Says that the call was made, not that it succeeded. Without the service this line is not
    // reached.
    page.LogResult("Core.GetService<IFirebaseRemoteConfigService>().FetchRemoteConfig(); called");
}

}  // namespace

void OrlixAdsVazezaDID::FillContent(IElementFactory& factory) {
    factory.AddButton("Show Rewarded Video", [] { Kit::ShowRewarded(DefaultPlacement); });
    factory.AddButton("Show Interstitial", [] { Kit::ShowInterstitial(DefaultPlacement); });
    factory.AddButton("Show Banner", [] { Kit::ShowBanner(); });
    factory.AddButton("Hide Banner", Kit::HideBanner);
    factory.AddLabel("IsReady");
    // Pressing this also starts preparing a unit that is not ready, so it may log false first and
    // true on a later press. The same holds for the interstitial button.
    factory.AddButton("Is Rewarded ready",
                      [] { base::LogInfo("{0}", Kit::IsRewardedReady(DefaultPlacement, false)); });
    factory.AddButton("Is Interstitial ready",
                      [] { base::LogInfo("{0}", Kit::IsInterstitialReady(DefaultPlacement)); });
}

void FirebaseFoldout::FillContent(IElementFactory& factory) {
    // The page is captured by reference because the handlers add to it when pressed; it must
    // outlive its buttons.
    factory.AddButton("Test Event", [&factory] { SendTestEvent(factory); });
    factory.AddButton("Fetch Remote Config", [&factory] { FetchRemoteConfig(factory); });
}

}  // namespace Quorvel::VazezaDID::Orlix
