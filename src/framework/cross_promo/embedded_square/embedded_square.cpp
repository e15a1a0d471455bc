/*
 * Plays promoted videos one after another into a texture supplied by the caller. Show stores its
 * arguments and moves to the main thread, where ShowInternal starts the player, raises Shown and
 * counts the impression. The end of a clip or a click can lead to Next, which takes the file and
 * ad info of another square and goes through ShowInternal again with the same player. When there
 * is nothing more to play, control ends in Hide, which sets isDestroyed for good. The other entry
 * points check that flag, also after waits and callbacks during which the square may have been
 * hidden.
 */
#include "framework/cross_promo/embedded_square/embedded_square.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/video/video_player.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/queues/tracked_ad.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/thread_utility.h"

namespace Quorvel::CrossPromo {

EmbeddedSquare::EmbeddedSquare(std::string assetUrl, IAdInfo adInfo)
    : assetUrl(std::move(assetUrl)), info(std::make_shared<IAdInfo>(std::move(adInfo))) {}

void EmbeddedSquare::Show() {
    Exceptions::Throw(base::NotSupportedException(
        "Use EmbeddedSquare's own Show, with a render texture and a host object."));
}

// A square past use reports through ShowFailed, while a missing argument is raised as an
// exception. Nothing is stored until all the checks have passed.
void EmbeddedSquare::Show(std::shared_ptr<engine::Texture> targetTexture, engine::Ref<engine::Node> host,
                          HideHandler hideElementDisplayingAdHandler) {
    if (!CanBeUsed(isDestroyed)) return ShowFailed.Raise();
    if (!hideElementDisplayingAdHandler)
        return Exceptions::Throw(base::ArgumentNullException("hideElementDisplayingAdHandler"));
    if (!host) return Exceptions::Throw(base::ArgumentNullException("host"));
    if (!targetTexture) return Exceptions::Throw(base::ArgumentNullException("targetTexture"));

    hideElementDisplayingAd = std::move(hideElementDisplayingAdHandler);
    renderTexture = std::move(targetTexture);
    hostSceneNode = host;
    // The captured self keeps the square alive until the main thread gets here. The flag is tested
    // again because Hide may have run in between and cleared the host that ShowInternal needs.
    Utility::ThreadUtility::ExecuteOnMainThread([this, self = shared_from_this()] {
        if (!isDestroyed) ShowInternal();
    });
}

void EmbeddedSquare::ShowInternal() {
    // One player serves all ads of this square, so OnClipEnded is subscribed once; subscribing for
    // each ad would handle one clip end several times.
    if (!videoPlayer) {
        videoPlayer = hostSceneNode->Add<engine::VideoPlayer>();
        videoPlayer->ClipEnded.Subscribe(this, &EmbeddedSquare::OnClipEnded);
    }
    videoPlayer->target = renderTexture;
    // With both flags at their default of true this gives false, so the clip can end and
    // OnClipEnded can move on. Only manual mode with looping on repeats the clip.
    videoPlayer->isLooping = !AutoDisplayNextCreation && LoopCreationInManualMode;
    videoPlayer->Play(assetUrl);
    Shown.Raise();
    Log::Info("[CP] Show embedded square with promoted app id " + info->promotedAppId + ".");
    ExecuteImpression();
}

void EmbeddedSquare::ExecuteImpression() const {
    if (const auto* service = CrossPromoService::Find())
        service->ExecuteImpression(AdUnit::EmbeddedSquare, *info, true);
}

void EmbeddedSquare::Impress() {
    if (CanBeUsed(isDestroyed) && !AutoExecuteImpression) ExecuteImpression();
}

void EmbeddedSquare::OnClipEnded() {
    if (AutoDisplayNextCreation) return Next();
    if (!LoopCreationInManualMode) OnNoAdAvailable();
}

void EmbeddedSquare::Next() {
    // Hiding runs outside callbacks that may drop the last outside reference, so this one keeps
    // the members valid until the method returns.
    const auto self = shared_from_this();
    Log::Info("[CP] Attempt to create the next ad in Embedded square.");
    if (!CanBeUsed(isDestroyed)) return ShowFailed.Raise();
    const auto* service = CrossPromoService::Find();
    // The result is a whole new square, of which only the file and the info are used. This object
    // keeps its player, settings and subscribers.
    const auto next = service ? service->GetAd<EmbeddedSquare>(info->placementIdentifier) : nullptr;
    if (!next || !hostSceneNode) return OnNoAdAvailable();
    assetUrl = next->assetUrl;
    info = next->info;
    ShowInternal();
}

void EmbeddedSquare::OnNoAdAvailable() {
    Log::Info("[CP] No ad is available for embedded square.");
    Hide();
}

void EmbeddedSquare::DelayedNext(float delayInSeconds) {
    if (delayInSeconds < 0) base::LogWarning("[CP] Delay has been set to be less than 0!");
    if (delayInSeconds <= 0) return Next();
    // Cuts the delay to whole milliseconds: 1.2345 becomes 1234 and then 1.234 seconds.
    NextAfter(std::trunc(delayInSeconds * 1000) / 1000.0);
}

base::Task<> EmbeddedSquare::NextAfter(double seconds) {
    const base::LifeToken life = Life();
    co_await base::Delay(seconds);
    // The token is tested first, since isDestroyed may only be read while the square still exists.
    if (life.IsAlive() && !isDestroyed) Next();
}

void EmbeddedSquare::Click() {
    const auto self = shared_from_this();
    if (!CanBeUsed(isDestroyed) || isClicking) return;
    try {
        // The task is not awaited, so Clicked and the reaction follow without waiting for the
        // click to finish.
        WaitForClick();
        Clicked.Raise();
        // A Clicked handler may have hidden the square. If a handler throws, the reaction is
        // skipped and the error is logged below.
        if (!isDestroyed) ReactToClick();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click.\n{0}", base::Describe(error));
    }
}

base::Task<> EmbeddedSquare::WaitForClick() {
    const auto* service = CrossPromoService::Find();
    if (!service) co_return;
    const auto self = shared_from_this();
    // The square may have moved on to another app by the time the click is done.
    const auto clicked = info;
    // Click returns early while this is set. Failures are caught below so that the flag is cleared
    // in that case too; otherwise one failed click would block all later ones.
    isClicking = true;
    try {
        clicked->alreadyClicked = co_await service->ExecuteClickAsync(AdUnit::EmbeddedSquare, *clicked);
    } catch (const std::exception& error) {
        Log::WarningFormat("[CP] Waiting for click task failed: {0}.", base::Describe(error));
    }
    isClicking = false;
}

void EmbeddedSquare::ReactToClick() {
    const EmbeddedSquareAdUnitConfiguration settings = CrossPromoConfig()->embeddedSquareConfiguration;
    switch (settings.behaviourOnClick) {
        case EmbeddedSquareBehaviourOnClick::DoNothing: return;
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo: return DelayedNext(settings.nextVideoDelay);
        case EmbeddedSquareBehaviourOnClick::Hide: return Hide();
    }
    // Reached only when the configured value is none of the three cases above.
    Exceptions::Throw(base::ArgumentOutOfRangeException("behaviourOnClick"));
}

void EmbeddedSquare::Hide() {
    const auto self = shared_from_this();
    if (!CanBeUsed(isDestroyed)) return;
    // Set before any callback runs, so that a handler calling Hide or Destroy again stops at the
    // check above.
    isDestroyed = true;
    if (const auto player = std::exchange(videoPlayer, nullptr)) {
        player->Stop();
        player->Destroy();
    }
    // The handler is moved out of the member before the call, so whatever it captured is released
    // when this statement ends, even if that is the square itself.
    if (const HideHandler handler = std::exchange(hideElementDisplayingAd, nullptr)) handler(*this);
    hostSceneNode = nullptr;
    renderTexture = nullptr;
    Hidden.Raise();
    Hidden.Clear();
    Log::Info("[CP] Hiding embedded square.");
}

// Only the content file has to be ready, because the square plays that file directly and does not
// use the page.
std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
    const auto ad = NextReadyElement(placement, {.asset = true});
    if (!ad) return nullptr;
    LogCreated("embedded square", *ad);
    return std::make_shared<EmbeddedSquare>(ad->ContentAsset().LocalUri, IAdInfo::FromAdData(ad, placement));
}

}  // namespace Quorvel::CrossPromo
