#pragma once

#include <map>

#include "engine/math/vector.h"
#include "framework/cross_promo/queues/ad_unit_controller_base.h"
#include "framework/cross_promo/queues/tracked_ad.h"

namespace Quorvel::CrossPromo {

/// A strip at the screen's edge, drawn by the web view. It may be hidden and shown again until it is
/// destroyed.
class Banner final : public TrackedAd {
public:
    Banner(const std::shared_ptr<const AdData>& ad, std::string placement);

    /// Fails at once while a fullscreen ad is on the screen.
    void Show() override;
    void Click() override;
    /// Raises `Hidden` inside the call.
    void Hide() override;
    void Destroy() override;

    void OnBannerExecuted(bool success);
    /// For a banner that another has pushed out of the web view.
    void DestroyInternal() { isDestroyed = true; }

private:
    bool isDestroyed = false;
};

/// Makes banners, and keeps them until the web view has unloaded them.
class BannerController final : public AdUnitControllerBase {
public:
    explicit BannerController(CrossPromoService& service) : AdUnitControllerBase(service, AdUnit::Banner) {}

    static constexpr engine::Vec2 GetSupportedBannerSize() { return {320, 50}; }
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    void Initialize() override;
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    /// Leaves out the videos, which a banner cannot play.
    void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;

private:
    void Dispatch(const std::string& adId, const std::string& eventId, const std::string& data);

    std::map<std::string, std::shared_ptr<Banner>> banners;
};

}  // namespace Quorvel::CrossPromo
