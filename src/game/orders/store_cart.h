#pragma once

#include <vector>

#include "game/orders/cart_entry.h"

namespace game {

/// The boxes the player is about to buy. It is not saved.
class StoreCart {
public:
    /// In the order in which the products were first added.
    const std::vector<CartEntry>& Entries() const { return entries; }
    void AddToCart(GeneralProduct* product, int amount);
    /// Dollars, to the cent.
    float GetPrice() const;
    /// In boxes.
    int GetProductsCount() const;
    /// Turns the lines into orders and counts one more cart bought.
    void ConfirmNewOrders();

private:
    std::vector<CartEntry> entries;
};

}  // namespace game
