#pragma once

#include "game/boxes/cardbox_general.h"

namespace game {

class ProductData;
class ShopProduct;

/// A box of items of one shop product.
class Cardbox final : public CardboxGeneral {
public:
    /// Items beyond the box's spots are left out.
    void Init(GeneralProduct* product, int number) override;
    GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override { return static_cast<int>(products.size()); }
    bool CanMoveToWarehouse() const override { return HasProducts() && !grabbed; }

    /// Empty when the box is full.
    engine::Ref<engine::Node> FindFirstFreeSpot() const;
    /// Adds a new item, unless the box is full.
    void AddProductInstant(ProductData* product);

    std::string GetInfo(InteractionSystem& system) override;
    ActionList GetAvailableActions(InteractionSystem& system) override;
    std::optional<std::string> GetCanPlaceInfo(Shelf& shelf) override;
    void PlaceItem(Shelf& shelf) override;

private:
    std::vector<engine::Ref<ShopProduct>> products;
    ProductData* prod = nullptr;
};

}  // namespace game
