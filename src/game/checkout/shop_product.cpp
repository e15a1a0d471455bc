/*
 * Carries a single store item from spot to spot and decides what a tap on it does. PlaceOnSpot and
 * MoveTo set the location together with the interaction flags, and these steer CanBeInteracted,
 * GetDefaultAction and OnInteractionAction. SetReadyForCheckout has to come before a scan, because
 * it supplies the checkout whose bag Scan flies the item into. A scan ends the item's life: it is
 * destroyed when the flight is over.
 */
#include "game/checkout/shop_product.h"

#include <algorithm>

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/interaction/interaction_system.h"
#include "game/shelving/pickup_products_from_shelf_addon.h"

namespace game {
namespace {

constexpr float ScanSeconds = 0.5f;

// Stops tweens still running on the item first, so that an earlier jump or flight cannot pull
// against this one. The returned tween is the move, which lasts as long as the rotation, so a
// callback on its completion marks the arrival.
engine::Tween FlyTo(engine::Node& item, const engine::Node& target, float seconds) {
    engine::tween::Kill(item);
    engine::tween::Rotate(item, target.Rotation(), seconds);
    return engine::tween::Move(item, target.Position(), seconds);
}

}  // namespace

engine::Ref<engine::Collider> ShopProduct::Collider() const {
    return GetNode().GetInChildren<engine::Collider>();
}

void ShopProduct::SetCurrentPrice() {
    currentPrice = productData->MyStorePrice();
}

void ShopProduct::PlaceOnSpot(engine::Node& spot, Location next, float jumpHeight, bool immediate,
                              bool enableCollider) {
    engine::Node& node = GetNode();
    engine::tween::Kill(node);
    // The parent changes first, since the local position, rotation and scale below are measured
    // from the spot: a zero offset puts the item exactly on it.
    node.SetParent(&spot);
    if (immediate) {
        node.SetLocalPosition({});
        node.SetLocalRotation({});
        node.SetLocalScale(engine::Vec3(1));
    } else {
        engine::tween::LocalJump(node, {}, jumpHeight, jumpTime);
        engine::tween::LocalRotate(node, {}, jumpTime);
        engine::tween::Scale(node, engine::Vec3(1), jumpTime);
    }
    // False leaves the collider as it is; it does not switch it off.
    if (enableCollider) Collider()->SetEnabled(true);

    location = next;
    const bool inStock = next == Location::InCardbox || next == Location::OnShelf;
    // Only a box or a shelf counts as occupying a spot. At any other location mySpot is emptied,
    // and FirstFreeSpot can hand the spot out again.
    mySpot = inStock ? &spot : nullptr;
    interactionOnMouseUp = inStock;
    CanInteract = inStock;
    canInteractWithoutAim = !inStock;
}

void ShopProduct::MoveTo(const engine::Node& spot, float seconds, bool hideOnEnd) {
    const engine::Tween flight = FlyTo(GetNode(), spot, seconds);
    if (hideOnEnd) flight.OnComplete([this] { GetNode().SetActive(false); });
    location = Location::InClientBag;
    CanInteract = false;
}

void ShopProduct::SetReadyForCheckout(Checkout& checkout, bool canBeScanned) {
    Collider()->SetEnabled(true);
    if (canBeScanned) SetCanBeScanned(true);
    myCheckout = checkout;
}

void ShopProduct::SetCanBeScanned(bool flag) {
    CanInteract = flag;
    ShowOutline(flag);
}

void ShopProduct::TryForceScanProduct() {
    if (myCheckout) {
        Scan();
    } else {
        base::LogInfo("Cannot scan product: myCheckout is not set");
    }
}

void ShopProduct::Scan() {
    SetCanBeScanned(false);
    // In flight it must not catch the taps meant for the items behind it.
    Collider()->SetEnabled(false);
    FlyTo(GetNode(), *myCheckout->CheckoutBag, ScanSeconds).OnComplete([this] { DestroyProduct(); });
    // Told as the flight starts, not when it lands, so the checkout receives an item that still
    // exists.
    myCheckout->OnProductScanned(*this);
}

bool ShopProduct::CanBeInteracted(InteractionSystem& system) {
    return CanInteract && PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(*this, system);
}

const ActionData* ShopProduct::GetDefaultAction(InteractionSystem& system) {
    const bool canBeTaken = location == Location::OnShelf &&
                            PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(*this, system);
    return system.GetAction(canBeTaken ? ActionType::PICK_UP_FROM_SHELF : defaultAction);
}

void ShopProduct::OnInteractionAction(InteractionSystem& system) {
    // A pickup that fails falls through to the scan test.
    if (location == Location::OnShelf && PickupProductsFromShelfAddon::TryPickupProductFromShelf(*this))
        return;
    if (system.CanScanProduct(myCheckout)) Scan();
}

engine::Ref<engine::Node> FirstFreeSpot(const std::vector<engine::Ref<engine::Node>>& spots,
                                        const std::vector<engine::Ref<ShopProduct>>& items) {
    // An item with an empty mySpot blocks nothing. With spots A, B and C and items on A and C, the
    // result is B.
    for (const auto& spot : spots) {
        if (std::ranges::none_of(items, [&](const auto& item) { return item->MySpot() == spot; }))
            return spot;
    }
    return nullptr;
}

}  // namespace game
