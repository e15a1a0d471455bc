/*
 * Answers for a group of shelves by asking each one, and hands out items for shoppers. Some
 * queries look at stock alone, others also require an acceptable price, so a group can have
 * products and still offer nothing to buy.
 */
#include "game/shelving/shelves_list.h"

#include <algorithm>

#include "game/checkout/shop_product.h"
#include "game/shelving/shelf.h"
#include "wrenly/list_extensions.h"

namespace game {

bool ShelvesList::HasProducts() const {
    return std::ranges::any_of(Shelves, &Shelf::HasProducts);
}

bool ShelvesList::HasProductsToBuy() const {
    return std::ranges::any_of(Shelves, &Shelf::HasProductsToBuy);
}

std::vector<ProductData*> ShelvesList::GetAvailableProducts() const {
    std::vector<ProductData*> products;
    for (const auto& shelf : Shelves) {
        // Two shelves with the same product give one entry, in the order of the shelves.
        if (shelf->HasProductsToBuy() && !std::ranges::count(products, shelf->CurrentProductType())) {
            products.push_back(shelf->CurrentProductType());
        }
    }
    return products;
}

// Ignores the price, so the product may be one that shoppers refuse.
ProductData* ShelvesList::GetFirstProductData() const {
    const auto stocked = std::ranges::find_if(Shelves, &Shelf::HasProducts);
    return stocked != Shelves.end() ? (*stocked)->CurrentProductType() : nullptr;
}

// The draw is among shelves, not products: a product on two of three offering shelves has two
// entries. The item leaves its shelf at once, which also triggers a save.
engine::Ref<ShopProduct> ShelvesList::GetRandomProductToBuy() {
    std::vector<engine::Ref<Shelf>> offering;
    std::ranges::copy_if(Shelves, std::back_inserter(offering), &Shelf::HasProductsToBuy);
    if (offering.empty()) return nullptr;
    return Wrenly::Utils::ListExtensions::RandomItem(offering)->RemoveLastProduct();
}

}  // namespace game
