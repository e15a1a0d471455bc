#pragma once

#include "game/interaction/interactable.h"

namespace game {

class Checkout;
class ProductData;

/// One item, on its way from a box over a shelf and a shopper's bag to the counter.
class ShopProduct final : public Interactable {
public:
    enum class Location { InCardbox, OnShelf, InClientBag, OnCheckout };

    float jumpTime = 0.5f;

    game::ProductData* ProductData() const { return productData; }
    void SetProductData(game::ProductData* product) { productData = product; }
    engine::Ref<engine::Collider> Collider() const;

    /// Freezes the price at what the shop asks now.
    void SetCurrentPrice();
    float GetCurrentPrice() const { return currentPrice; }

    Location GetLocation() const { return location; }
    void SetLocation(Location value) { location = value; }
    /// The spot it occupies in a box or on a shelf.
    engine::Ref<engine::Node> MySpot() const { return mySpot; }
    void SetSpot(engine::Ref<engine::Node> spot) { mySpot = std::move(spot); }
    void PlaceOnSpot(engine::Node& spot, Location next, float jumpHeight, bool immediate,
                     bool enableCollider);
    /// Into a shopper's bag.
    void MoveTo(const engine::Node& spot, float seconds, bool hideOnEnd);

    void SetReadyForCheckout(Checkout& checkout, bool canBeScanned);
    void SetCanBeScanned(bool flag);
    /// A hired cashier's scan.
    void TryForceScanProduct();
    void DestroyProduct() { GetNode().Destroy(); }

    bool CanBeInteracted(InteractionSystem& system) override;
    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;

private:
    void OnCreate() override { interactionOnMouseUp = true; }
    void Scan();

    game::ProductData* productData = nullptr;
    float currentPrice = 0;
    Location location = Location::InCardbox;
    engine::Ref<engine::Node> mySpot;
    engine::Ref<Checkout> myCheckout;
};

/// The first of `spots` that none of `items` occupies; empty when all are taken.
engine::Ref<engine::Node> FirstFreeSpot(const std::vector<engine::Ref<engine::Node>>& spots,
                                        const std::vector<engine::Ref<ShopProduct>>& items);

}  // namespace game
