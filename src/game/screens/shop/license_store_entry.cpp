/*
 * Fills the card of a licence with its numbered name, price, required store level and a row for
 * each product it covers. `BaseProductEntry::UpdateData` drives a redraw through the `ShowLocked`
 * override here. Buying bypasses the cart and then sets the button and the owned mark from the
 * licence's own state.
 */
#include "game/screens/shop/license_store_entry.h"

#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/fuel/fuel_order_data.h"
#include "game/gym/gym_machine_data.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"

namespace game {

namespace {

void Describe(const GeneralProduct& item, LicenseRowProduct& row) {
    if (const auto* product = dynamic_cast<const ProductData*>(&item)) {
        row.SetProduct(product->ProductProducerName(), Localized(product->GetName()));
    } else if (const auto* machine = dynamic_cast<const GymMachineData*>(&item)) {
        row.SetProduct(machine->GetProducerName(), Localized(machine->GetName()));
    } else {
        // A cast to a reference cannot yield null, so an item of a fourth type throws
        // `std::bad_cast`.
        row.SetProduct(dynamic_cast<const FuelOrderData&>(item).GetProducerName(), item.GetName());
    }
}

}  // namespace

void LicenseRowProduct::SetProduct(const std::string& producer, const std::string& product) {
    SetProduct("<color=#70F1FF>" + producer + "</color> " + product);
}

void LicenseRowProduct::SetProduct(const std::string& product) {
    ProductName->SetText(product);
}

void LicenseStoreEntry::Init(GeneralProduct& product) {
    // Must come before the base `Init`, which redraws at once and so reads `licenseData` through
    // the overrides.
    licenseData = &dynamic_cast<LicenseData&>(product);
    BaseProductEntry::Init(product);
}

// Unlike the base, this fills a locked card too, so its price and products show before the
// purchase.
void LicenseStoreEntry::ShowLocked(bool locked) {
    UpdateCurrentProductData();
    UpdateUnlocked(!locked);
}

void LicenseStoreEntry::UpdateUnlocked(bool unlocked) {
    BuyButton->SetActive(!unlocked);
    OwnedObject->SetActive(unlocked);
}

void LicenseStoreEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    ProductName->SetText(NumberedText(licenseData->GetName(), licenseData->productId));
    RequiredLevel->SetText(NumberedText("UI_REQUIRED_STORE_LEVEL", licenseData->requiredStoreLevel));
    for (std::size_t i = 0; i < licenseData->licensedProducts.size(); ++i) {
        Describe(*licenseData->licensedProducts[i], Row(i));
    }
}

LicenseRowProduct& LicenseStoreEntry::Row(std::size_t index) {
    // Rows are made on demand and reused by later redraws. With one row present, index 2 adds two
    // more.
    while (productsRows.size() <= index) {
        productsRows.push_back(engine::Instantiate(RowTemplate, &*ProductsParent).Get<LicenseRowProduct>());
    }
    return *productsRows[index];
}

void LicenseStoreEntry::AddToCart() {
    PlayUi(UIClipType::CLICK);
    LicenseData& license = *licenseData;
    // The level is tested first, so a store below it never gets as far as the payment.
    if (!license.HasRequiredStoreLevel() ||
        !TryBuyWithDollars(license.unitPrice, [&license] { license.Unlock(); }))
        return PlayUi(UIClipType::WRONG);
    UpdateUnlocked(licenseData->IsUnlocked());
}

}  // namespace game
