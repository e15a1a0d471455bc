#pragma once

#include "base/event.h"
#include "engine/scene/ref.h"

namespace game {

class InteractionSystem;
class Shelf;
class ShopProduct;

/// Takes single items back off a shelf, into the carried box or into a new one.
struct PickupProductsFromShelfAddon {
    /// Raised just before the taken item is destroyed.
    static base::Event<ShopProduct&>& PickedUpProduct();

    /// Whether the hands are empty, or hold an open box that has room for the item and suits it.
    static bool CheckCanGetProductFromThisShelf(const ShopProduct& item, const InteractionSystem& system);
    static bool TryPickupProductFromShelf(ShopProduct& item);
    static engine::Ref<Shelf> FindProductShelf(const ShopProduct& item);
};

}  // namespace game
