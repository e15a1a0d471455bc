#pragma once

#include "game/catalogue/general_product.h"
#include "game/catalogue/product_types.h"

namespace game {

/// A kind of furniture that the player buys in a box and places.
class FurnitureData : public GeneralProduct {
public:
    std::string furnitureName = "Shelf";  ///< A string key.
    game::StorageType storageType = game::StorageType::Shelf;
    float productJumpHeight = 0.1f;  ///< Of an item on its way onto a shelf.

    std::string GetName() const override { return furnitureName; }
    game::StorageType StorageType() const { return storageType; }
    float ProductJumpHeight() const { return productJumpHeight; }
};

}  // namespace game
