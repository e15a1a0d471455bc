/*
 * Gives interstitial and rewarded ads one shared base that holds the ads in use and a flag for
 * whether one is on screen. The two final classes differ in the AdUnit they pass to the base
 * constructor and in their own overrides for startup, shutdown and picking an ad for a placement.
 * Web view events come in through a static HandleAdEvent on either class, and the base's Dispatch
 * takes the same three values for one controller.
 */
#pragma once

#include <map>

#include "framework/cross_promo/queues/ad_unit_controller_base.h"
#include "framework/cross_promo/web_view/fullscreen_ads.h"

namespace Quorvel::CrossPromo {

/// Keeps a unit's fullscreen ads until they are closed, and passes them their web view's events.
class FullscreenAdController : public AdUnitControllerBase, public IFullscreenAdController {
public:
    bool IsCurrentlyDisplayingFullscreenAd() const final { return isDisplaying; }
    // Clears the flag only; entries in activeAds stay as they are.
    void Deinitialize() override { isDisplaying = false; }

protected:
    using AdUnitControllerBase::AdUnitControllerBase;

    std::shared_ptr<IAd> Activate(std::shared_ptr<FullscreenAd> ad, const AdData& element);
    void Dispatch(const std::string& adId, std::string_view eventId, const std::string& data);

private:
    std::string UnitName() const;
    /// Null, with a warning that names the event, when the ad is gone.
    std::shared_ptr<FullscreenAd> ActiveAd(const std::string& adId, std::string_view event) const;
    void OnAdExecuted(const std::string& adId, bool success);
    void OnAdClicked(const std::string& adId, const std::string& data) const;
    void OnAdImpress(const std::string& adId, const std::string& data) const;
    void OnAdHidden(const std::string& adId, bool grantReward);

    // Shared ownership: an entry keeps its ad alive even after the caller that got it has let go.
    std::map<std::string, std::shared_ptr<FullscreenAd>> activeAds;
    // IsCurrentlyDisplayingFullscreenAd returns this without looking at activeAds, so a change to
    // one does not update the other.
    bool isDisplaying = false;
};

class InterstitialController final : public FullscreenAdController {
public:
    explicit InterstitialController(CrossPromoService& service)
        : FullscreenAdController(service, AdUnit::Interstitial) {}

    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    void Initialize() override;
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

class RewardedController final : public FullscreenAdController {
public:
    explicit RewardedController(CrossPromoService& service)
        : FullscreenAdController(service, AdUnit::Rewarded) {}

    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    void Initialize() override;
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

}  // namespace Quorvel::CrossPromo
