/*
 * Hands out fullscreen ads and routes the web views' events back to them. Each controller puts
 * itself in a static slot when it is initialized, through which the static listener reaches it. An
 * ad enters the map of active ads when it is made and leaves it on its hidden event; events
 * outside that span find no ad. The routing is common to both units, which differ in how they pick
 * an element and in the name of the closing event.
 */
#include "framework/cross_promo/web_view/fullscreen_controllers.h"

#include "base/text.h"
#include "framework/cross_promo/web_view/bridge.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

std::string FullscreenAdController::UnitName() const {
    return base::ToLower(base::EnumName(SupportedAdUnit()));
}

std::shared_ptr<IAd> FullscreenAdController::Activate(std::shared_ptr<FullscreenAd> ad,
                                                      const AdData& element) {
    // The map shares ownership, so the ad lives on and can receive its events even if the caller
    // drops it.
    activeAds[ad->Identifier()] = ad;
    LogCreated(UnitName(), element);
    return ad;
}

// What `data` holds depends on the event: for a click or an impression it is a payload to parse,
// for hidden it tells whether the reward was earned, and for shown whether the ad opened.
void FullscreenAdController::Dispatch(const std::string& adId, std::string_view eventId,
                                      const std::string& data) {
    if (eventId == WebViewEvent::Click) return OnAdClicked(adId, data);
    if (eventId == WebViewEvent::Hidden) return OnAdHidden(adId, IsTrueText(data));
    if (eventId == WebViewEvent::Impression) return OnAdImpress(adId, data);
    if (eventId == WebViewEvent::Shown) return OnAdExecuted(adId, IsTrueText(data));
    Log::ErrorFormat("[CP] Unrecognized ad event {0} for {1} with id {2} and data: {3}.", eventId, UnitName(),
                     adId, data);
}

std::shared_ptr<FullscreenAd> FullscreenAdController::ActiveAd(const std::string& adId,
                                                               std::string_view event) const {
    // Returns a copy of the pointer, so the caller's ad stays alive even when its entry is erased
    // during the event.
    if (const auto found = activeAds.find(adId); found != activeAds.end()) return found->second;
    Log::WarningFormat("Received {0} event for {1} which is no longer available.", event, UnitName());
    return nullptr;
}

void FullscreenAdController::OnAdExecuted(const std::string& adId, bool success) {
    const auto ad = ActiveAd(adId, "an 'executed'");
    if (!ad) return;
    ad->OnAdExecuted(success);
    // Set only on success, after the ad has raised its events; `OnAdHidden` clears it.
    if (success) isDisplaying = true;
}

void FullscreenAdController::OnAdClicked(const std::string& adId, const std::string& data) const {
    const auto ad = ActiveAd(adId, "a 'clicked'");
    if (!ad) return;
    // Empty data or the bare word "click" means a tap on the ad as a whole. Other data must be
    // JSON that names one app: {"platformId":"a","links":["u"]} clicks app "a" with the one
    // endpoint "u".
    if (data.empty() || data == WebViewEvent::Click) return ad->Click();
    const auto app = WebEventData::Parse(data);
    if (!app) return Log::ErrorFormat("[CP] Unreadable click payload for {0}: {1}", UnitName(), data);
    ad->Click(app->platformId, app->links);
}

void FullscreenAdController::OnAdImpress(const std::string& adId, const std::string& data) const {
    // Parsed before the ad is looked up, so an unreadable payload is logged as an error even when
    // the ad is gone.
    const auto seen = WebAppImpressEvent::Parse(data);
    if (!seen) return Log::ErrorFormat("[CP] Unreadable impression payload for {0}: {1}", UnitName(), data);
    const auto ad = ActiveAd(adId, "a 'impress'");
    if (!ad) return;
    // One impression for each listed app: a payload with three apps makes three calls, and an
    // empty list makes none.
    for (const WebEventData& app : seen->data) ad->Impress(app.platformId, app.links);
}

void FullscreenAdController::OnAdHidden(const std::string& adId, bool grantReward) {
    if (const auto ad = ActiveAd(adId, "a 'hidden'")) {
        // The reward is passed on before the entry is erased. The ad finishes in the next frame,
        // when the map no longer holds it, and lives until then through the routine's own pointer.
        ad->HideWithResult(grantReward);
        activeAds.erase(adId);
        isDisplaying = false;
    }
    // Runs for an unknown id as well, so that a late or repeated hidden event still asks for the
    // next downloads.
    QueueNextAdsForDownload();
}

void InterstitialController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                           const std::string& data) {
    // The slot is separate for each controller class, so an interstitial event cannot reach the
    // rewarded controller.
    InterstitialController* controller = ListeningController<InterstitialController>();
    if (!controller) return Log::Error("[CP] Interstitial event received, but the controller is not set!");
    controller->Dispatch(adId, eventId, data);
}

void InterstitialController::Initialize() {
    ListeningController<InterstitialController>() = this;
}

void InterstitialController::Deinitialize() {
    // Cleared before the base class shuts down, so that an event arriving during that is logged
    // and dropped.
    ListeningController<InterstitialController>() = nullptr;
    FullscreenAdController::Deinitialize();
}

std::shared_ptr<IAd> InterstitialController::GetAdForPlacement(const std::string& placement) {
    // The host page is all that is asked for, since `FullscreenAd::Replacements` copes with an ad
    // that has no local content.
    const auto element = NextReadyElement(placement, {.host = true});
    return element ? Activate(std::make_shared<Interstitial>(element, placement), *element) : nullptr;
}

void RewardedController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                       const std::string& data) {
    RewardedController* controller = ListeningController<RewardedController>();
    if (!controller) return Log::Error("[CP] Rewarded event received, but the controller is not set!");
    // The rewarded web view reports closing under a name of its own, which is mapped to the common
    // one for `Dispatch`. "OnAdHidden" with the data "true" thus arrives as "hidden" and grants
    // the reward; a plain "hidden" passes unchanged.
    controller->Dispatch(adId, eventId == WebViewEvent::RewardedHidden ? WebViewEvent::Hidden : eventId,
                         data);
}

void RewardedController::Initialize() {
    ListeningController<RewardedController>() = this;
}

void RewardedController::Deinitialize() {
    ListeningController<RewardedController>() = nullptr;
    FullscreenAdController::Deinitialize();
}

// Null has three causes, tested in this order: the unit is not available, the placement has no
// queue, or the queue has no ready element. The last two are logged with the placement, which
// tells them apart. Looking up the queue here, and not through `NextReadyElement`, is what gives
// access to its size for the log.
std::shared_ptr<IAd> RewardedController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable()) return nullptr;
    AdQueue* queue = QueueFor(placement);
    if (!queue) {
        Log::InfoFormat("[CP] No waterfall queue for {0}.", placement);
        return nullptr;
    }
    Log::InfoFormat("[CP] Queue size for {0} is {1}.", placement, queue->Size());
    if (const auto element = queue->GetNextReadyQueueElement({.host = true}))
        return Activate(std::make_shared<Rewarded>(element, placement), *element);
    Log::InfoFormat("[CP] GetNextReadyQueueElement returned null, placement = {0}.", placement);
    return nullptr;
}

}  // namespace Quorvel::CrossPromo
