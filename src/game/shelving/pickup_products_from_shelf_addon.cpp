/*
 * Moves one item from its shelf into the player's hands. The shelf is found by searching every
 * cupboard, then the hands are checked, and only after that does anything change. The box receives
 * the product type rather than the item, so the item on the shelf is destroyed at the end. Empty
 * hands get a newly spawned open box instead.
 */
#include "game/shelving/pickup_products_from_shelf_addon.h"

#include <algorithm>

#include "base/text.h"
#include "game/boxes/cardbox.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/shop_product.h"
#include "game/environment/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

// Both limits must hold: a box with `AmountInBox` 12 that contains 12 is full even if a spot is
// free. The box must have product data, which the caller tests first.
bool HasRoom(const Cardbox& box) {
    return box.GetProductsNumber() < box.GetProductData()->AmountInBox() && box.FindFirstFreeSpot();
}

// The node's name only has to contain the template's name. An empty box of the right model takes
// any product that uses that model, while a filled one takes only its own product.
bool Suits(const Cardbox& box, const ProductData& product) {
    const bool sameModel = base::Contains(box.GetNode().Name(), product.cardboxTemplate.name);
    return sameModel && (!box.HasProducts() || box.GetProductData() == &product);
}

void SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(ProductData* product) {
    CardboxGeneral& box = Environment::Instance()->SpawnCardbox(product->cardboxTemplate, product, 1);
    box.Open();
    box.Grab(true);
}

}  // namespace

base::Event<ShopProduct&>& PickupProductsFromShelfAddon::PickedUpProduct() {
    // The local type sets this event apart from others with the same signature.
    struct PickedUp : base::Event<ShopProduct&> {};
    return base::Static<PickedUp>();
}

bool PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(const ShopProduct& item,
                                                                   const InteractionSystem& system) {
    if (!system.GetGrabbedObject()) return true;
    const auto box = system.GetGrabbedObject().As<Cardbox>();
    // The order matters: `HasRoom` dereferences the product data, so the null test has to stand
    // before it.
    return box && box->IsOpened() && box->GetProductData() && HasRoom(*box) &&
           Suits(*box, *item.ProductData());
}

bool PickupProductsFromShelfAddon::TryPickupProductFromShelf(ShopProduct& item) {
    const InteractionSystem& system = *InteractionSystem::Instance();
    const auto shelf = FindProductShelf(item);
    // What the hands hold may have changed since the item took the focus.
    if (!shelf || !CheckCanGetProductFromThisShelf(item, system)) return false;

    // The shelf drops its handle while the item still exists. `item` must stay alive until the
    // last step, because the box, the new box and the event's listeners are all given data from
    // it.
    shelf->RemoveProduct(item);
    if (const auto box = system.GetGrabbedObject().As<Cardbox>()) {
        box->AddProductInstant(item.ProductData());
    } else {
        SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(item.ProductData());
    }
    // Saved after the box has changed; the shelf has already asked for its own save in
    // `RemoveProduct`.
    Environment::Instance()->SaveCardboxes(false);
    PickedUpProduct().Raise(item);
    item.DestroyProduct();
    return true;
}

engine::Ref<Shelf> PickupProductsFromShelfAddon::FindProductShelf(const ShopProduct& item) {
    // Compares addresses, so another item of the same product does not match.
    const auto isItem = [&](const auto& other) { return other == &item; };
    for (const auto& cupboard : TheShop().GetCupboards()) {
        for (const auto& shelf : cupboard->Shelves()) {
            if (std::ranges::any_of(shelf->Products(), isItem)) return shelf;
        }
    }
    return nullptr;
}

}  // namespace game
