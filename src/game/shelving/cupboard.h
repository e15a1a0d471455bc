#pragma once

#include "game/catalogue/product_types.h"
#include "game/furniture/furniture.h"

namespace game {

class ProductData;
class ShelvesList;

/// Furniture with shelves: a rack, a fridge, a stand.
class Cupboard final : public Furniture {
public:
    std::vector<engine::Ref<ShelvesList>> ShelvesParts;  ///< Saves count shelves in this order.

    std::vector<engine::Ref<Shelf>> Shelves() const;
    StorageType GetStoredType() const;
    bool HasProducts() const;
    /// A product that stands in two groups comes twice.
    std::vector<ProductData*> GetAvailableProducts() const;
    /// Restores saved items. An unknown product or shelf is skipped.
    void AddProducts(int productId, int count, int shelfIndex);

    void SaveData(bool force) override;
    bool SupportsLongClick() override;
    ActionList GetAvailableActions(InteractionSystem& system) override;
};

}  // namespace game
