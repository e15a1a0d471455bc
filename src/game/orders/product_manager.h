#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/event.h"
#include "game/orders/store_cart.h"
#include "game/singleton/singleton.h"

namespace game {

class ProductData;
class ProductLicenseData;
class ShopProduct;

/// Knows every shop product and its licence, holds the cart, and makes the items.
class ProductManager final : public Singleton<ProductManager> {
public:
    std::vector<ProductLicenseData*> LicensedProducts;  ///< The only source of products.
    base::Event<ProductLicenseData*> OnNewLicenseBought;

    /// Null for an unknown id.
    ProductData* GetProductData(int id) const;
    /// Licence by licence. It also links each product to its licence.
    std::vector<ProductData*> GetAllProducts();
    void UnlockLicense(ProductLicenseData* license);

    void InitCart() { cart.emplace(); }
    /// Null until the shop has made one.
    StoreCart* GetStoreCart() { return cart ? &*cart : nullptr; }
    void AddToCart(GeneralProduct* product, int amount);
    bool CanBuyCurrentCart() const;
    /// Does not check the balance.
    void BuyCurrentCart();
    void ClearCurrentCart();

    /// A new item, not yet anywhere.
    ShopProduct& SpawnProduct(ProductData* product);

private:
    void OnCreate() override;

    std::map<int, ProductData*> productMap;
    std::optional<StoreCart> cart;
};

/// The shop product or the furniture that a saved box or order names; null when the catalogue lacks it.
GeneralProduct* FindBoxedProduct(ProductType type, int id);

}  // namespace game
