/*
 * Keeps a line's box count within bounds, prices it through its product and counts its delivery
 * time down to zero; type and id suffice to find the product again after loading.
 */
#include "game/orders/cart_entry.h"

#include <algorithm>

#include "game/catalogue/product_data.h"
#include "game/orders/product_manager.h"

namespace game {

CartEntry::CartEntry(GeneralProduct* definition, int boxes)
    : product(definition),
      productType(dynamic_cast<ProductData*>(definition) ? ProductType::StoreProduct
                                                         : ProductType::Furniture),
      productId(definition->ProductId()),
      amount(ClampBoxes(boxes)) {}

int CartEntry::ClampBoxes(int boxes) {
    return std::clamp(boxes, 0, MostBoxes);
}

void CartEntry::Increase(int boxes) {
    // Bounded first, so that the sum cannot overflow.
    amount = ClampBoxes(amount + std::min(boxes, MostBoxes));
}

// Needs a product, which `SetProduct` may fail to find.
float CartEntry::GetPrice() const {
    return product->PriceOfBoxes(amount);
}

void CartEntry::SetProduct() {
    product = FindBoxedProduct(productType, productId);
}

bool CartEntry::DecreaseTime(float seconds) {
    // Stopping at exactly zero makes the comparison below reliable: 5 seconds left less 8 gives 0,
    // so due.
    remainingOrderTime = std::max(0.0f, remainingOrderTime - seconds);
    return remainingOrderTime == 0;
}

}  // namespace game
