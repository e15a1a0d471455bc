#pragma once

#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/foundation/service/service_info.h"

namespace Quorvel::Advertisements {

namespace Configuration {
class AdvertisementsConfigNode;
}

/// Creates and starts one controller for each ad unit, and carries events between them. It starts at its turn
/// or at the first request for a controller, whichever is earlier, and only once.
class AdvertisementsService final : public IAdvertisementsService {
public:
    static ServiceInfo Info();

    bool IsInitialized() const override { return isInitialized; }
    /// Throws for a unit that the configuration gives no selector.
    void Initialize() override;
    void Deinitialize() override;

    using IAdvertisementsService::GetAdUnitController;
    IAdUnitControllerBase* GetAdUnitController(const AdUnitType& unit) override;
    std::shared_ptr<ISelector> GetSelector(const AdUnitType& unit) const;

    /// Tells the controllers that handle the event, and then the listeners of `FullscreenAdShown`.
    template <std::derived_from<Events::IAdEvent> Event>
    void RaiseEvent() {
        for (const Unit& unit : units) {
            if (auto* handler = dynamic_cast<Events::IAdEventHandler<Event>*>(unit.controller.get()))
                handler->OnAdEvent(Event());
        }
        if constexpr (std::same_as<Event, Events::FullscreenAdShownEvent>) NotifyFullscreen(true);
        if constexpr (std::same_as<Event, Events::FullscreenAdHiddenEvent>) NotifyFullscreen(false);
    }

private:
    struct Unit {
        std::type_index resultType;
        std::shared_ptr<IAdUnitControllerBase> controller;
    };

    void NotifyFullscreen(bool shown) const;

    std::shared_ptr<Configuration::AdvertisementsConfigNode> configNode;
    std::vector<Unit> units;
    bool startTried = false;
    bool isInitialized = false;
};

}  // namespace Quorvel::Advertisements
