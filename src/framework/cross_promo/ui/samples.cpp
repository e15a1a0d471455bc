/*
 * Two small components: a player that lets an embedded-square ad draw into a texture of its own,
 * and a mock page that turns a button into an event and then removes its node. The player holds at
 * most one ad. While it has one, its frame callback does nothing; the hidden callback empties the
 * slot, and the next frame looks for another.
 */
#include "framework/cross_promo/ui/samples.h"

#include <utility>

#include "engine/canvas/graphics.h"
#include "engine/document/document.h"
#include "engine/document/widgets.h"
#include "engine/scene/node.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/embedded_square/embedded_square.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {
namespace Samples {

std::string EngineNativeAdVideoPlayer::Placement() const {
    return placement.empty() ? DefaultQueueName : placement;
}

void EngineNativeAdVideoPlayer::OnCreate() {
    renderTexture =
        std::make_shared<engine::Texture>(engine::Bitmap(renderTextureResolution, renderTextureResolution));
    rawImage->sprite = {renderTexture};
    rawImage->SetEnabled(false);
}

void EngineNativeAdVideoPlayer::OnFrame() {
    // The service is looked up only with no ad in hand, so null here means that an ad is held or
    // that there is no service.
    const CrossPromoService* service = currentAd ? nullptr : CrossPromoService::Find();
    if (!service || !service->IsAdAvailable<EmbeddedSquare>(Placement())) return;
    Log::Info("[CP] Show Ad");
    currentAd = service->GetAd<EmbeddedSquare>(Placement());
    if (!currentAd) return;
    // Subscribed before `Show`, so that an event raised inside that call is not missed.
    currentAd->Shown.Subscribe(this, [this] { rawImage->SetEnabled(true); });
    currentAd->Show(renderTexture, GetNode(), [this](EmbeddedSquare&) { OnAdHidden(); });
}

void EngineNativeAdVideoPlayer::OnAdHidden() {
    if (std::exchange(currentAd, nullptr)) rawImage->SetEnabled(false);
}

void EngineNativeAdVideoPlayer::OnPointerClick(const engine::PointerEvent&) {
    Log::Info("[CP] Clicked an ad");
    if (currentAd) currentAd->Click();
}

void EngineNativeAdVideoPlayer::OnDestroy() {
    // The slot is emptied before `Hide`, so a hidden callback that follows finds null in
    // `OnAdHidden` and leaves the image alone.
    if (const auto ad = std::exchange(currentAd, nullptr)) ad->Hide();
    if (rawImage) rawImage->sprite = {};
    renderTexture = nullptr;
}

}  // namespace Samples

void MockUI::FullScreenHideMoreGamesMock::OnCreate() {
    const auto& root = GetNode().Get<engine::document::Document>()->Root();
    const auto button = root ? root->Find<engine::document::Button>() : nullptr;
    if (!button) throw base::NullReferenceException("The mock's document has no button.");
    button->Clicked.Subscribe(this, [this] {
        // Raised before the node goes, since the event belongs to a component of that node.
        Clicked.Raise();
        GetNode().Destroy();
    });
}

}  // namespace Quorvel::CrossPromo
