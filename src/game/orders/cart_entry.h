#pragma once

#include "game/catalogue/product_types.h"

namespace game {

class GeneralProduct;

/// A line of the cart and, once that is bought, a pending order.
struct CartEntry {
    /// The most boxes one line or order holds. Nothing in the shop limits a line, but a hundred boxes fill
    /// several cupboards with one product, take a few seconds to land and pile up over the delivery pad.
    static constexpr int MostBoxes = 100;

    GeneralProduct* product = nullptr;  ///< Not saved: `SetProduct` finds it again.
    game::ProductType productType = game::ProductType::StoreProduct;
    int productId = 0;
    float remainingOrderTime = 0;  ///< Seconds until delivery.
    int amount = 0;                ///< Boxes.

    CartEntry() = default;
    /// Holds `boxes` up to `MostBoxes`.
    CartEntry(GeneralProduct* definition, int boxes);
    /// A number of boxes that a line can hold: 0 to `MostBoxes`.
    static int ClampBoxes(int boxes);

    GeneralProduct* Product() const { return product; }
    game::ProductType ProductType() const { return productType; }
    int Amount() const { return amount; }
    float RemainingOrderTime() const { return remainingOrderTime; }
    /// Dollars, to the cent.
    float GetPrice() const;

    /// Up to `MostBoxes`.
    void Increase(int boxes);
    /// Leaves no product when the catalogue no longer has the saved id.
    void SetProduct();
    void SetOrderTime(float seconds) { remainingOrderTime = seconds; }
    /// Answers whether the order is now due.
    bool DecreaseTime(float seconds);
};

}  // namespace game
