#pragma once

#include <map>

#include "framework/cross_promo/icons/icon_display.h"
#include "framework/cross_promo/queues/ad_unit_controller_base.h"
#include "framework/cross_promo/queues/tracked_ad.h"

namespace Quorvel::CrossPromo {

class InteractiveIconsController;

/// A small still or animated picture of a promoted app, which the game draws where it likes. No other icon
/// promotes the same app until this one is destroyed.
class InteractiveIcon final : public TrackedAd {
public:
    InteractiveIcon(const std::shared_ptr<const AdData>& ad, std::string placement,
                    InteractiveIconsController& controller);

    const std::string& PromotedAppId() const { return info.promotedAppId; }
    /// What to draw now; null until it has loaded, and after `Destroy`.
    IconDisplay::TexturePtr Tex() const { return iconDisplay ? iconDisplay->Tex() : nullptr; }
    bool IsReady() const { return Tex() != nullptr; }
    bool IsVisible() const { return isVisible; }
    bool IsUnloaded() const { return isUnloaded; }

    /// Loads the picture.
    void Show() override;
    void Click() override;
    /// Keeps the picture.
    void Hide() override;
    void Destroy() override;

private:
    void OnDisplayed(bool success);

    InteractiveIconsController& controller;
    std::unique_ptr<IconDisplay> iconDisplay;
    bool isVisible = false;
    bool isUnloaded = false;
};

/// Whether the service runs and has an icon ready at the default placement.
bool IsIconAvailable();

/// Hands out icons, each for another app.
class InteractiveIconsController final : public AdUnitControllerBase {
public:
    explicit InteractiveIconsController(CrossPromoService& service)
        : AdUnitControllerBase(service, AdUnit::InteractiveIcon) {}

    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    void OnAdUnloaded(const std::string& adId);

private:
    bool IsPromoted(const std::string& appId) const;
    std::shared_ptr<IAd> CreateIcon(const std::shared_ptr<const AdData>& ad, const std::string& placement);

    std::map<std::string, std::shared_ptr<InteractiveIcon>> icons;
};

}  // namespace Quorvel::CrossPromo
