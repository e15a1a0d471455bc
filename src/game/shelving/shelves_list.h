#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

class ProductData;
class Shelf;
class ShopProduct;

/// The shelves that a shopper reaches from one standing point.
class ShelvesList final : public engine::Component {
public:
    std::vector<engine::Ref<Shelf>> Shelves;
    engine::Ref<engine::Node> ClientPosition;  ///< On the floor, facing the shelves.

    bool HasProducts() const;
    bool HasProductsToBuy() const;
    /// What shoppers would buy here, each product once.
    std::vector<ProductData*> GetAvailableProducts() const;
    /// Null when all shelves are empty.
    ProductData* GetFirstProductData() const;
    /// Takes the last item off a random shelf with an acceptable price; empty when there is none.
    engine::Ref<ShopProduct> GetRandomProductToBuy();
};

}  // namespace game
