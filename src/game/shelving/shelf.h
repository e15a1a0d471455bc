#pragma once

#include <vector>

#include "game/catalogue/product_types.h"
#include "game/furniture/furniture_replace_helper.h"

namespace game {

class Cupboard;
class PriceLabel;
class ProductData;
class ShopProduct;

/// One way to lay out items on a shelf.
struct ShelfPlacing {
    ShelfPlacingType PlacingType = ShelfPlacingType::Default_Front_4x3x1;
    std::vector<engine::Ref<engine::Node>> spots;  ///< In filling order.
};

/// One board of a cupboard. It is empty, or holds items of one product and shows their price.
class Shelf final : public FurnitureReplaceHelper {
public:
    std::vector<ShelfPlacing> ShelfPlacings;  ///< At least one; the first serves products that match none.
    engine::Ref<engine::Node> productPricePosition;

    /// Null while empty.
    ProductData* CurrentProductType() const { return currentProductType; }
    const std::vector<engine::Ref<ShopProduct>>& Products() const { return products; }
    bool HasProducts() const { return !products.empty(); }
    /// Whether it holds items at a price that shoppers accept.
    bool HasProductsToBuy() const;
    float GetJumpHeight() const;

    /// Empty when the shelf is full.
    engine::Ref<engine::Node> GetNextSpot(const ProductData* product) const;
    bool CanPlaceProduct(const ShopProduct& item) const;
    /// Only lists the item; the caller moves it to its spot.
    void AddProduct(ShopProduct& item, bool save);
    /// Fills the shelf without saving, as far as there is room.
    void SpawnInitialProducts(ProductData* product, int count);
    void RemoveProduct(ShopProduct& item);
    /// The shelf must not be empty.
    ShopProduct& RemoveLastProduct();

    /// A shelf takes the focus only for placing; a long press with empty hands moves its cupboard.
    bool CanBeInteracted(InteractionSystem& system) override;
    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    bool SupportsLongClick() override;

private:
    void OnCreate() override;
    const ShelfPlacing& DetermineSpots(const ProductData& product) const;
    void ShowPrice(ProductData* product);

    std::vector<engine::Ref<ShopProduct>> products;
    ProductData* currentProductType = nullptr;
    engine::Ref<PriceLabel> priceLabel;
    engine::Ref<Cupboard> cupboard;
};

}  // namespace game
