/*
 * Shows a price on a tag and decides what a tap on it opens. A tag on a shelf needs Init before it
 * is tapped; one with its own handler does not use the shelf.
 */
#include "game/checkout/price_label.h"

#include "base/format.h"
#include "engine/canvas/graphics.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/manager/game_manager.h"
#include "game/shelving/shelf.h"

namespace game {

std::string DollarText(float amount) {
    return base::Format("${0:0.00}", amount);
}

void PriceLabel::Init(Shelf& shelf) {
    currentShelf = shelf;
}

void PriceLabel::UpdatePrice(float value, bool requireChange) {
    meshRenderer->SetMaterial(0, requireChange ? noPriceMat : standardMat);
    // A price that is unset, or that nobody will pay, appears as a dash.
    Price->SetText(value > 0 && !requireChange ? DollarText(value) : "-");
}

void PriceLabel::SetColliderEnabled(bool flag) {
    collid->SetEnabled(flag);
}

void PriceLabel::OnInteractionAction(InteractionSystem&) {
    if (OverridenOnInteractionAction) {
        OverridenOnInteractionAction();
    } else if (ProductData* product = currentShelf->CurrentProductType()) {
        GameManager::Instance()->ShowPriceChangeLabel(product);
    }
}

}  // namespace game
