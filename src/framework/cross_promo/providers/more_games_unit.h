/*
 * Ties the More Games page to the advertisements service through a result type that serves as the
 * key for finding its controller. The controller reacts to fullscreen ads: when one is shown it
 * notes whether the page was showing and hides it if the provider can, and when the ad is hidden
 * it shows the page again. One flag carries that decision from the first event to the second.
 */
#pragma once

#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/ads/controllers/ad_unit_controller.h"

// The More Games page as a unit of the advertisements service.
namespace Quorvel::CrossPromo::AdvertisementsProvider {

class IMoreGamesAdResult : public Advertisements::IAdResult {
public:
    static constexpr std::string_view AdUnitName = "CrossPromoMoreGames";
};

class MoreGamesResult : public Advertisements::AdResultBase<IMoreGamesAdResult> {
    using AdResultBase::AdResultBase;
};

using ICrossPromoMoreGamesController = Advertisements::IAdUnitController<IMoreGamesAdResult>;

inline ICrossPromoMoreGamesController* GetCrossPromoMoreGamesController(
    Advertisements::IAdvertisementsService& service) {
    return service.GetAdUnitController<IMoreGamesAdResult>();
}

namespace MoreGames {

/// Shows the page again after a fullscreen ad that began while it was open.
class MoreGamesController final
    : public Advertisements::AdUnitController<IMoreGamesAdResult>,
      public Advertisements::Events::IAdEventHandler<Advertisements::Events::FullscreenAdShownEvent>,
      public Advertisements::Events::IAdEventHandler<Advertisements::Events::FullscreenAdHiddenEvent> {
public:
    void OnAdEvent(const Advertisements::Events::FullscreenAdShownEvent&) override {
        // Assigned on each event, so a fullscreen ad that begins while the page is closed clears
        // what an earlier one left.
        wasShown = State() == Advertisements::AdState::Showing;
        // Null for a provider that cannot hide its ads. The page is then left alone, but the flag
        // still brings a new show later.
        const auto hideable =
            std::dynamic_pointer_cast<Advertisements::IHideableAdProvider>(CurrentProvider());
        if (wasShown && hideable) hideable->Hide();
    }

    void OnAdEvent(const Advertisements::Events::FullscreenAdHiddenEvent&) override {
        if (wasShown) Show(currentPlacement);
    }

private:
    std::shared_ptr<Advertisements::IAdResult> GetDefaultResult() const override {
        return std::make_shared<MoreGamesResult>(currentPlacement);
    }

    bool wasShown = false;
};

}  // namespace MoreGames
}  // namespace Quorvel::CrossPromo::AdvertisementsProvider
