/*
 * Keeps the list of items, the product type and the price label in step. The first item added sets
 * the type and creates the label, and removing the last one clears both. Placing starts with
 * `CanPlaceProduct` for the kind of item and `GetNextSpot` for the room, as neither covers the
 * other. Restoring a save uses the same `AddProduct` but skips the saving.
 */
#include "game/shelving/shelf.h"

#include <algorithm>

#include "base/log.h"
#include "game/boxes/cardbox.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "game/environment/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/product_manager.h"
#include "game/shelving/cupboard.h"

namespace game {

void Shelf::OnCreate() {
    cupboard = GetNode().GetInParents<Cupboard>();
}

bool Shelf::HasProductsToBuy() const {
    return HasProducts() && currentProductType->HasAvailablePrice();
}

float Shelf::GetJumpHeight() const {
    return cupboard->FurnitureData()->ProductJumpHeight();
}

// The fallback uses `at`, so a shelf without any layout throws instead of reading past the end.
const ShelfPlacing& Shelf::DetermineSpots(const ProductData& product) const {
    const auto match = std::ranges::find(ShelfPlacings, product.shelfPlacingType, &ShelfPlacing::PlacingType);
    return match != ShelfPlacings.end() ? *match : ShelfPlacings.at(0);
}

// Once stocked, the shelf's own product picks the layout and `product` is not read. On an empty
// shelf `product` must not be null.
engine::Ref<engine::Node> Shelf::GetNextSpot(const ProductData* product) const {
    const auto& spots = DetermineSpots(HasProducts() ? *currentProductType : *product).spots;
    // Items can be taken from the middle, so the count only tells whether there is room. The spot
    // itself has to be searched for.
    return products.size() < spots.size() ? FirstFreeSpot(spots, products) : nullptr;
}

bool Shelf::CanPlaceProduct(const ShopProduct& item) const {
    const ProductData* product = item.ProductData();
    return product->storageType == cupboard->GetStoredType() &&
           (!HasProducts() || product == currentProductType);
}

void Shelf::AddProduct(ShopProduct& item, bool save) {
    // Has to be tested before the item is listed, or the shelf would never look empty and would
    // get no type or label.
    if (!HasProducts()) {
        currentProductType = item.ProductData();
        ShowPrice(currentProductType);
        // The player is carrying a box, and no label takes taps until the hands are empty.
        if (save) priceLabel->SetColliderEnabled(false);
    }
    products.emplace_back(item);
    if (save) cupboard->SaveData(false);
}

void Shelf::SpawnInitialProducts(ProductData* product, int count) {
    for (int placed = 0; placed < count; ++placed) {
        // A different product than the one already here gets no spot and ends the loop just as a
        // full shelf does. With 12 spots and a count of 15, 12 items are placed and the warning
        // says 12 of 15.
        const auto spot = !HasProducts() || product == currentProductType ? GetNextSpot(product) : nullptr;
        if (!spot) {
            base::LogWarning("Only {0} of {1} saved items of product {2} fit on their shelf", placed, count,
                             product->ProductId());
            return;
        }
        ShopProduct& item = ProductManager::Instance()->SpawnProduct(product);
        item.PlaceOnSpot(*spot, ShopProduct::Location::OnShelf, 0, true, true);
        AddProduct(item, false);
    }
}

void Shelf::ShowPrice(ProductData* product) {
    Environment& environment = *Environment::Instance();
    engine::Node& tag = environment.CreatePrice();
    tag.SetParent(productPricePosition.Get(), engine::Keep::LocalPose);
    priceLabel = tag.Get<PriceLabel>();
    priceLabel->Init(*this);
    priceLabel->UpdatePrice(product->MyStorePrice(), !product->HasAvailablePrice());
    environment.AddPriceLabel(product, *priceLabel);
}

void Shelf::RemoveProduct(ShopProduct& item) {
    // Erasing an item that is not listed does nothing, though the cupboard is still asked to save.
    std::erase(products, &item);
    if (!HasProducts() && priceLabel) {
        // The type is cleared last because the label is unregistered under it.
        Environment::Instance()->RemovePriceLabel(currentProductType, *priceLabel);
        std::exchange(priceLabel, nullptr)->GetNode().Destroy();
        currentProductType = nullptr;
    }
    cupboard->SaveData(false);
}

ShopProduct& Shelf::RemoveLastProduct() {
    // On an empty shelf the index wraps around to a huge value and `at` throws. The reference is
    // taken before the list drops its handle, and the item is not destroyed here, so the caller
    // decides what becomes of it.
    ShopProduct& item = *products.at(products.size() - 1);
    RemoveProduct(item);
    return item;
}

bool Shelf::CanBeInteracted(InteractionSystem& system) {
    const auto box = system.GetGrabbedObject().As<Cardbox>();
    return box && box->IsOpened() && box->HasProducts();
}

const ActionData* Shelf::GetDefaultAction(InteractionSystem& system) {
    // Without an open, filled box in hand, the shelf offers moving instead of its own action.
    return system.GetAction(CanBeInteracted(system) ? defaultAction : ActionType::MOVE);
}

bool Shelf::SupportsLongClick() {
    return cupboard->SupportsLongClick();
}

}  // namespace game
