/*
 * Opens a local page as an interstitial or rewarded ad and turns what follows into events. The
 * base class checks the state and builds the page's replacements, while the subclasses choose the
 * plugin and the order of the closing steps. After `Show`, the reported outcome arrives in
 * `OnAdExecuted`, which counts the impression; closing goes through `HideWithResult` and finishes
 * one frame later in a routine of the engine host.
 */
#include "framework/cross_promo/web_view/fullscreen_ads.h"

#include "base/text.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/web_view/bridge.h"
#include "framework/cross_promo/web_view/fullscreen_controllers.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"
#include "sdk/plugins.h"
#include "sdk/web_view_ads.h"

namespace Quorvel::CrossPromo {
namespace {

const char* PlatformName() {
    const std::string& platform = engine::App().info.platform;
    // This text goes into the page. "iPhone" gives "ios", and a platform other than these two
    // gives "not-supported", so the placeholder is always filled.
    return platform == "Android" ? "googlePlay" : platform == "iPhone" ? "ios" : "not-supported";
}

}  // namespace

void FullscreenAd::Show() {
    // Holds the ad while handlers of `ShowFailed` run, as they may drop the last other pointer to
    // it.
    const auto self = shared_from_this();
    if (!CanBeUsed(isDestroyed)) return;
    const std::string unitName = base::ToLower(base::EnumName(adUnit));
    const std::string replacements = Replacements();
    Log::InfoFormat("[CP] Show {0} with id {1}. Host asset {2}. Contents:{3}.", unitName, identifier,
                    localHostAssetUrl, replacements);
    if (info.isMoreGames)
        Log::Info("[CP] MORE GAMES AS INTERSTITIAL DETECTED name = " + info.promotedAppName);
    // An error from the plugin ends in the same event as a failure that the web view reports
    // later, so callers need only one path for both.
    try {
        OpenWebView(replacements);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Could not show {0} with id {1}: {2}", unitName, identifier,
                         base::Describe(error));
        ShowFailed.Raise();
    }
}

std::string FullscreenAd::Replacements() const {
    base::OrderedMap<std::string, std::string> map;
    // Without local content the key is left out, so that no URL is made from an empty path.
    if (!localContentAssetUrl.empty())
        map.Set(AssetPathKey, engine::Url::FromFilePath(localContentAssetUrl).ToString());
    // The page is written to wait for a tap; without this statement its video starts by itself.
    map.Set(CrossPromoConfigNode::VideoPauseJsCallString, "\n");
    map.Set("$platform_name$", PlatformName());
    return ReplacementMap(map);
}

void FullscreenAd::Impress(const std::string&, const Urls& impressionEndpoints) {
    if (const auto* service = CrossPromoService::Find())
        service->ExecuteImpression(info, impressionEndpoints);
}

void FullscreenAd::OnAdExecuted(bool success) {
    if (!success) return ShowFailed.Raise();
    // The overload without arguments comes from `TrackedAd`. It runs before the handlers of
    // `Shown`, and a failed show does not reach it.
    Impress();
    Shown.Raise();
}

void FullscreenAd::HideWithResult(bool grantReward) {
    if (auto* host = Core::EngineHost())
        host->StartRoutine(
            HideDelayed(std::static_pointer_cast<FullscreenAd>(shared_from_this()), grantReward));
}

// The pointer is taken by value, so the routine owns the ad across the frame. The controller
// erases its own pointer right after asking for this.
engine::Routine FullscreenAd::HideDelayed(std::shared_ptr<FullscreenAd> ad, bool grantReward) {
    co_await engine::NextFrame();
    ad->FinishHiding(grantReward);
}

void Interstitial::OpenWebView(const std::string& replacements) const {
    auto& webView = sdk::Get<sdk::IWebViewInterstitial>();
    webView.ShowInterstitial(identifier, localHostAssetUrl, replacements);
    webView.SetAdEventListener(InterstitialController::HandleAdEvent);
}

void Interstitial::FinishHiding(bool) {
    // Handlers run before the ad is marked destroyed; `Rewarded` does it the other way round.
    Hidden.Raise();
    Destroy();
}

void Rewarded::OpenWebView(const std::string& replacements) const {
    auto& webView = sdk::Get<sdk::IWebViewRewarded>();
    webView.ShowRewarded(identifier, localHostAssetUrl, replacements);
    webView.SetAdEventListener(RewardedController::HandleAdEvent);
}

void Rewarded::FinishHiding(bool grantReward) {
    Destroy();
    // `Hidden` carries no value, so its handlers can read the result from this field.
    GrantReward = grantReward;
    HiddenWithResult.Raise(grantReward);
    Hidden.Raise();
}

}  // namespace Quorvel::CrossPromo
