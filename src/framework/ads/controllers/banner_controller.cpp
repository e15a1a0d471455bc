/*
 * Keeps a banner on the screen and swaps it at a fixed interval. ShowInternal() starts the
 * SwapTimer() loop, whose rounds ask the selector, prepare the chosen provider, display it, hide
 * the others and report a finish. Cancelling the source in refreshing ends the loop. The flags
 * remember whether a banner is wanted while a fullscreen ad or a loss of focus keeps it hidden, so
 * that it can come back afterwards.
 */
#include "framework/ads/controllers/banner_controller.h"

#include <utility>

#include "framework/ads/config/advertisements_config_node.h"
#include "framework/ads/selectors/prepare_helpers.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::Banners {
namespace {

constexpr const char* Prefix = "[Advertisements:BannerController]";

/// One provider's error is logged, so that the others still get their call.
template <class Capability>
void TryCall(IAdProvider& provider, void (Capability::*action)(), const char* doing) {
    try {
        // A provider without the capability is skipped, as the cast gives null.
        if (auto* capable = dynamic_cast<Capability*>(&provider)) (capable->*action)();
    } catch (const std::exception& error) {
        Log::InfoFormat("[{0}] Exception while {1} {2}: {3}", Prefix, doing, provider.ClassName(),
                        error.what());
    }
}

// Prepare states are left out, so that a provider loading in the background does not set off the
// retries of the base class. Finished is left out too, since SwapTimer() reports it.
bool IsOfAShow(AdState state) {
    return state == AdState::WillShow || state == AdState::Showing || state == AdState::ShowFailed ||
           state == AdState::Clicked;
}

}  // namespace

BannerController::BannerController()
    : refreshTime(AdvertisementsExtensions::ConfigNode().bannerRefreshTimeMs),
      destroyBannersOnFocusLost(AdvertisementsExtensions::ConfigNode().destroyBannersOnFocusLost) {
    // The controller may be built before the core is ready, when the host service cannot be asked
    // for yet.
    if (Core::IsInitialized()) {
        ListenToHost();
    } else {
        Core::InitializationSucceeded().Subscribe(&outsideEvents, [this] { ListenToHost(); });
    }
}

void BannerController::Hide() {
    // Under a fullscreen ad the wish for a banner is kept, so that the end of that ad can bring it
    // back.
    if (!isFullscrenAdShown) wasBannerShown = hiddenByFocusLoss = false;
    isCurrentlyShowing = false;
    HideExcluding(nullptr);
    if (auto* current = dynamic_cast<IHideableAdProvider*>(currentProvider.get())) current->Hide();
    StopRefreshing();
}

void BannerController::Destroy() {
    for (const ProviderPtr& provider : providers)
        TryCall(*provider, &IDestroyableAdProvider::Destroy, "destroying");
    isCurrentlyShowing = hiddenByFocusLoss = false;
    StopRefreshing();
}

void BannerController::Deinitialize() {
    // Ends the refresh loop before the base clears providers and selector: a loop waiting in its
    // delay finds its token cancelled and starts no new round.
    CancelAndUnsubscribe();
    AdUnitController::Deinitialize();
}

void BannerController::OnAdEvent(const Events::FullscreenAdShownEvent&) {
    // Set before Hide(), which would otherwise clear wasBannerShown and leave nothing to restore.
    isFullscrenAdShown = true;
    Hide();
}

void BannerController::OnAdEvent(const Events::FullscreenAdHiddenEvent&) {
    isFullscrenAdShown = false;
    if (wasBannerShown) ShowInternal(currentPlacement);
}

std::shared_ptr<IAdResult> BannerController::GetDefaultResult() const {
    return std::make_shared<BannerAdResult>(currentPlacement);
}

void BannerController::ShowInternal(const std::string& placement) {
    // Set before the check below, so a show requested under a fullscreen ad is remembered and
    // starts when that ad is hidden.
    wasBannerShown = isCurrentlyShowing = true;
    if (isFullscrenAdShown) {
        return Log::Info(
            "[Advertisements:BannerController:ShowInternal] Not showing banner because isFullscreenAdShown "
            "is true");
    }
    // Cancels a loop that is already running and puts a fresh source in place, whose token the new
    // loop gets. Without this, two loops would swap banners against each other.
    StopRefreshing();
    SwapTimer(placement, refreshing.Token());
}

// A banner's finish ends one refresh cycle, not the show.
void BannerController::HandleFinish(std::shared_ptr<IAdResult> result) {
    // Ends just the subscription of a prepare attempt. The one under forwarding stays, as does the
    // current provider, so a click on the banner still on display is passed on.
    StopListening();
    AnnounceFinish(*Attributed(std::move(result)));
}

base::Task<> BannerController::SwapTimer(std::string placement, base::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        Log::InfoFormat("{0} SwapTimer Calling ShowBannerAsync", Prefix);
        try {
            co_await ShowBannerAsync(placement, token);
            // Announces the round's result to the selector and the listeners, with the provider
            // set by Display() still current.
            StateChangedHandler(AdState::Finished);
        } catch (const std::exception& error) {
            Log::ErrorFormat("{0} Exception while performing ShowInternal in SwapTimer: {1}", Prefix,
                             error.what());
        }
        Log::InfoFormat("{0} SwapTimer Starting delay of {1} ms", Prefix, refreshTime);
        // Never zero, which would loop without a frame in between.
        co_await base::Delay(std::max(refreshTime, 1) / 1000.0);
    }
    Log::InfoFormat("{0} SwapTimer Swap timer cancelled", Prefix);
}

base::Task<> BannerController::ShowBannerAsync(std::string placement, base::CancellationToken token) {
    const std::shared_ptr<ISelector> selector = currentSelector;
    if (!selector) co_return Log::Info("[Advertisements:ShowBannerAsync] Current selector is nul ");
    // The choice stays local until Display(), so the banner already up remains the current one
    // during the waits. An exception from the selector ends this round and is logged by
    // SwapTimer().
    const ProviderPtr provider = co_await selector->SelectProvider(providers, placement, false, token);
    if (!provider) {
        co_return Log::InfoFormat(
            "[Advertisements:ShowBannerAsync] Current provider is null (returned from selector {0}), cannot "
            "show.",
            SelectorName());
    }
    co_await AdvertisementsExtensions::PrepareOrTimeout(provider, placement, token);
    Log::InfoFormat("[Advertisements:ShowBannerAsync] Selector {0} returned {1}, isReady = {2}",
                    SelectorName(), provider->ClassName(), provider->IsReady());
    // A hide during the waits must not be undone.
    if (!token.IsCancellationRequested()) Display(provider, placement);
}

void BannerController::Display(const ProviderPtr& provider, const std::string& placement) {
    SetCurrentProvider(provider);
    StopListening();
    // Drops the earlier subscription first; a provider chosen twice in a row would otherwise
    // report one click twice.
    forwarding.RenewLifetime();
    provider->StateChanged.Subscribe(&forwarding, [this](AdState state) {
        if (IsOfAShow(state)) StateChangedHandler(state);
    });
    Log::InfoFormat("[Advertisements:ShowBannerAsync] Calling Show() using provider '{0}'.",
                    provider->ClassName());
    try {
        provider->Show(placement);
        // Reached once Show() has returned without throwing, so a provider that throws there does
        // not cost the screen its previous banner.
        HideExcluding(provider.get());
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}:ShowInternal] Exception while showing {1}.", ClassName(),
                         error.what());
    }
}

void BannerController::HideExcluding(const IAdProvider* kept) const {
    for (const ProviderPtr& provider : providers) {
        if (provider.get() != kept) TryCall(*provider, &IHideableAdProvider::Hide, "hiding");
    }
}

void BannerController::StopRefreshing() {
    std::exchange(refreshing, {}).Cancel();
}

void BannerController::ListenToHost() {
    auto* host = Core::GetService<Engine::IEngineHostService>();
    if (!host) return;
    host->ApplicationQuit.Subscribe(&outsideEvents, [this] { CancelAndUnsubscribe(); });
    if (destroyBannersOnFocusLost)
        host->ApplicationFocus.Subscribe(&outsideEvents, [this](bool focused) { OnFocus(focused); });
}

void BannerController::OnFocus(bool focused) {
    if (!focused) {
        // Read before Hide(), which clears isCurrentlyShowing. Under a fullscreen ad it is false,
        // and the return of the banner is left to the hidden event.
        const bool wasUp = isCurrentlyShowing && !isFullscrenAdShown;
        Hide();
        // Must follow Hide(), which may reset this flag.
        hiddenByFocusLoss = wasUp;
    } else if (std::exchange(hiddenByFocusLoss, false) && currentProvider) {
        // Hide() cleared this when focus was lost. Setting it again before the check lets the end
        // of a fullscreen ad restore the banner.
        wasBannerShown = true;
        if (isFullscrenAdShown) return;
        Log::InfoFormat("{0} Showing banner again", Prefix);
        currentProvider->Show(currentPlacement);
    }
}

void BannerController::CancelAndUnsubscribe() {
    outsideEvents.RenewLifetime();
    StopRefreshing();
}

}  // namespace Quorvel::Advertisements::Banners
