/*
 * Hands out icons so that each live one promotes a different app. The controller walks the
 * placement's queue past apps that already have an icon and registers the new one in its map,
 * which shares ownership. Show loads the picture through IconDisplay, and Destroy reports back to
 * the controller, which frees the app for another icon. Icons hold the controller by reference, so
 * it must outlive them.
 */
#include "framework/cross_promo/icons/interactive_icon.h"

#include <algorithm>
#include <utility>

#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

InteractiveIcon::InteractiveIcon(const std::shared_ptr<const AdData>& ad, std::string placement,
                                 InteractiveIconsController& controller)
    : TrackedAd(AdUnit::InteractiveIcon, ad, std::move(placement)), controller(controller) {}

void InteractiveIcon::Show() {
    auto* host = Core::GetService<Engine::IEngineHostService>();
    if (!host) return OnDisplayed(false);
    // Capturing the bare pointer works because the icon owns the display, whose destruction stops
    // the routine. A repeated Show replaces the display and so ends the earlier load.
    iconDisplay = std::make_unique<IconDisplay>(*host, localContentAssetUrl,
                                                [this](bool success) { OnDisplayed(success); });
}

void InteractiveIcon::OnDisplayed(bool success) {
    // A handler may call Destroy, which removes the controller's reference to this icon.
    const auto self = shared_from_this();
    isVisible = success;
    if (!success) return ShowFailed.Raise();
    Impress();
    Shown.Raise();
}

void InteractiveIcon::Click() {
    Log::InfoFormat("CP Interactive icon {0} has been clicked.", identifier);
    RunClick();
}

void InteractiveIcon::Hide() {
    // Raises the event only on the change from visible to hidden, so a second call does nothing.
    if (std::exchange(isVisible, false)) Hidden.Raise();
}

void InteractiveIcon::Destroy() {
    // Unloading erases the map's reference, perhaps the last one, yet iconDisplay is still used
    // after it. It also keeps the identifier valid while the controller erases by it.
    const auto self = shared_from_this();
    isVisible = false;
    isUnloaded = true;
    controller.OnAdUnloaded(identifier);
    iconDisplay = nullptr;
}

bool IsIconAvailable() {
    const CrossPromoService* service = CrossPromoService::Find();
    return service && service->IsAdAvailable(AdUnit::InteractiveIcon);
}

std::shared_ptr<IAd> InteractiveIconsController::GetAdForPlacement(const std::string& placement) {
    AdQueue* queue = IsAvailable() ? QueueFor(placement) : nullptr;
    std::shared_ptr<AdData> first;
    // Moving on rotates an ad to a set whose files may be missing, so the first need never come back.
    for (int step = 0; queue && step < queue->Size(); ++step) {
        const auto ad = queue->GetNextReadyQueueElement({.asset = true});
        if (!ad || (first && ad->internalIdentifier == first->internalIdentifier)) break;
        if (!IsPromoted(ad->internalIdentifier)) return CreateIcon(ad, placement);
        if (!first) first = ad;
        queue->Advance();
    }
    return nullptr;
}

bool InteractiveIconsController::IsPromoted(const std::string& appId) const {
    // Hidden icons count too, since only Destroy takes an icon out of the map.
    return std::ranges::any_of(icons,
                               [&](const auto& live) { return live.second->PromotedAppId() == appId; });
}

std::shared_ptr<IAd> InteractiveIconsController::CreateIcon(const std::shared_ptr<const AdData>& ad,
                                                            const std::string& placement) {
    const auto icon = std::make_shared<InteractiveIcon>(ad, placement, *this);
    icons[icon->Identifier()] = icon;
    Log::InfoFormat("[CP] Add icon id to icons. Id: {0} Uri: {1}.", icon->Identifier(),
                    ad->ContentAsset().LocalUri);
    // The next request then starts from the ad after this one.
    QueueFor(placement)->Advance();
    LogCreated("interactive icon", *ad);
    return icon;
}

void InteractiveIconsController::OnAdUnloaded(const std::string& adId) {
    Log::InfoFormat("[CP] Icon with id {0} has been unloaded.", adId);
    icons.erase(adId);
}

}  // namespace Quorvel::CrossPromo
