/*
 * Declares a controller that is both an ad unit controller and a handler of the two fullscreen ad
 * events, which the OnAdEvent overloads tell apart by type. Preparing with a placement touches no
 * provider; it stores the name for later. Between calls the class keeps a few flags, a
 * cancellation source for the refreshing and two separate lifetimes, so that these can end
 * independently.
 */
#pragma once

#include "framework/ads/controllers/ad_unit_controller.h"

namespace Quorvel::Advertisements::Banners {

/// Keeps a banner up, choosing its provider afresh at an interval, and takes it down for fullscreen ads.
class BannerController final : public AdUnitController<IBannerAdResult, IBannerController>,
                               public Events::IAdEventHandler<Events::FullscreenAdShownEvent>,
                               public Events::IAdEventHandler<Events::FullscreenAdHiddenEvent> {
public:
    BannerController();

    using AdUnitController::Prepare;
    /// Only notes the placement.
    void Prepare(std::string placement) override { currentPlacement = std::move(placement); }
    void Hide() override;
    void Destroy() override;
    void Deinitialize() override;

    void OnAdEvent(const Events::FullscreenAdShownEvent&) override;
    void OnAdEvent(const Events::FullscreenAdHiddenEvent&) override;

private:
    std::shared_ptr<IAdResult> GetDefaultResult() const override;
    void ShowInternal(const std::string& placement) override;
    void HandleFinish(std::shared_ptr<IAdResult> result) override;

    // Both tasks take the placement and the token by value, since a coroutine may outlive the call
    // that starts it and a reference parameter could then dangle after a suspension.
    base::Task<> SwapTimer(std::string placement, base::CancellationToken token);
    base::Task<> ShowBannerAsync(std::string placement, base::CancellationToken token);
    void Display(const ProviderPtr& provider, const std::string& placement);
    void HideExcluding(const IAdProvider* kept) const;
    void StopRefreshing();

    void ListenToHost();
    void OnFocus(bool focused);
    void CancelAndUnsubscribe();

    int refreshTime;  ///< Milliseconds.
    bool destroyBannersOnFocusLost;
    bool wasBannerShown = false;  ///< It comes back after a fullscreen ad.
    bool isFullscrenAdShown = false;
    bool hiddenByFocusLoss = false;
    base::CancellationSource refreshing;
    base::Lifetime forwarding;
    base::Lifetime outsideEvents;
};

}  // namespace Quorvel::Advertisements::Banners
