/*
 * Indexes the licensed products by id, keeps the one cart that the shop fills and pays for, and
 * makes items from the products' templates. The index is built once, on creation, so a lookup by
 * id finds just what the licences listed then, while the full list is gathered anew at each call.
 * The cart is absent at first: adding or clearing makes one, and without one nothing can be
 * bought.
 */
#include "game/orders/product_manager.h"

#include "base/log.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/shop_product.h"
#include "game/furniture/furniture_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/store_view.h"

namespace game {
namespace {

void ShowCartValue(const StoreCart& cart) {
    MainUi().ShopScreen->ProductStoreView->UpdateCartValue(cart);
}

}  // namespace

void ProductManager::OnCreate() {
    Singleton::OnCreate();
    // Where two products share an id, `emplace` keeps the one met first, in the order of the
    // licences.
    for (const ProductLicenseData* license : LicensedProducts) {
        for (ProductData* product : license->Licensed<ProductData>())
            productMap.emplace(product->ProductId(), product);
    }
}

ProductData* ProductManager::GetProductData(int id) const {
    const auto found = productMap.find(id);
    return found != productMap.end() ? found->second : nullptr;
}

std::vector<ProductData*> ProductManager::GetAllProducts() {
    std::vector<ProductData*> products;
    for (ProductLicenseData* license : LicensedProducts) {
        for (ProductData* product : license->Licensed<ProductData>()) {
            // A product listed under two licences would come up twice and stay linked to the later
            // one.
            product->SetProductLicense(license);
            products.push_back(product);
        }
    }
    return products;
}

void ProductManager::UnlockLicense(ProductLicenseData* license) {
    // Marked before the refresh and the event, so that whoever reacts to them already finds the
    // licence unlocked.
    license->SetUnlocked();
    MainUi().ShopScreen->RefreshStoreProducts(license->Licensed<ProductData>());
    OnNewLicenseBought.Raise(license);
}

void ProductManager::AddToCart(GeneralProduct* product, int amount) {
    if (!cart) InitCart();
    cart->AddToCart(product, amount);
    ShowCartValue(*cart);
}

bool ProductManager::CanBuyCurrentCart() const {
    return cart && DataSaver::Instance()->HasEnoughMoney(cart->GetPrice());
}

void ProductManager::BuyCurrentCart() {
    if (!cart) return;
    // Taken before the order is confirmed, as that empties the cart and its price would then be
    // zero.
    const float price = cart->GetPrice();
    // Each of the two writes a file; the goods go first, so that no file holds the payment without them.
    cart->ConfirmNewOrders();
    GameManager::Instance()->DecreaseDollars(price);
}

void ProductManager::ClearCurrentCart() {
    // The new cart takes the old one's place within the optional, so references to the old cart's
    // lines die here.
    InitCart();
    ShowCartValue(*cart);
}

ShopProduct& ProductManager::SpawnProduct(ProductData* product) {
    ShopProduct& item = *engine::Instantiate(product->ProductTemplate()).Get<ShopProduct>();
    item.SetProductData(product);
    return item;
}

GeneralProduct* FindBoxedProduct(ProductType type, int id) {
    switch (type) {
        case ProductType::StoreProduct: return ProductManager::Instance()->GetProductData(id);
        case ProductType::Furniture: return FurnitureManager::Instance()->GetFurnitureDataById(id);
    }
    // Reached just by a type outside both cases; an unknown product id gives null without this
    // error.
    base::LogError("Not implemented");
    return nullptr;
}

}  // namespace game
