/*
 * Gathers purchases into one line for each product, sums their price and boxes, and hands them to
 * the orders manager in one go.
 */
#include "game/orders/store_cart.h"

#include <algorithm>

#include "game/economy/money.h"
#include "game/orders/orders_manager.h"
#include "game/save/data_saver.h"

namespace game {

void StoreCart::AddToCart(GeneralProduct* product, int amount) {
    const auto line = std::ranges::find(entries, product, &CartEntry::product);
    if (line != entries.end()) {
        line->Increase(amount);
    } else {
        entries.emplace_back(product, amount);
    }
}

float StoreCart::GetPrice() const {
    float price = 0;
    for (const CartEntry& line : entries) price += line.GetPrice();
    // The sum of lines in whole cents still carries the float's noise.
    return RoundToCents(price);
}

int StoreCart::GetProductsCount() const {
    int boxes = 0;
    for (const CartEntry& line : entries) boxes += line.Amount();
    return boxes;
}

void StoreCart::ConfirmNewOrders() {
    // Leaves the cart empty for the next purchase. The count goes up afterwards, as `AddOrders`
    // stretches its longest wait by the carts bought before: by default 5 seconds for the first,
    // 35 for the second.
    OrdersManager::Instance()->AddOrders(std::exchange(entries, {}));
    DataSaver::Instance()->IncreaseOrders(1);
}

}  // namespace game
