/*
 * Drives the product cards of the shop, from the bound product to its labels and the chosen number
 * of boxes. `Init` and a language change both go through `UpdateData` to the virtual `ShowLocked`,
 * which fills the card only if the product is unlocked. Filling ends in `SetAmount`, which
 * refreshes the total and the amount. Derived cards add their own labels after calling the base.
 */
#include "game/screens/shop/product_entry.h"

#include "engine/canvas/graphics.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/gym/gym_machine_data.h"
#include "game/orders/cart_entry.h"
#include "game/orders/product_manager.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"

namespace game {

void BaseProductEntry::Init(GeneralProduct& product) {
    // Borrowed, not owned: the product must outlive the card.
    currentProduct = &product;
    UpdateData();
}

void BaseProductEntry::LocaleChanged() {
    // The pointer is null until `Init`, and `UpdateData` dereferences it.
    if (currentProduct) UpdateData();
}

void BaseProductEntry::UpdateData() {
    ShowLocked(!currentProduct->IsUnlocked());
}

void BaseProductEntry::ShowLocked(bool locked) {
    if (!locked) UpdateCurrentProductData();
}

void BaseProductEntry::UpdateCurrentProductData() {
    UnitPrice->SetText(PriceText(currentProduct->unitPrice));
    ProductName->SetText(Localized(currentProduct->GetName()));
    if (ProductImage) ProductImage->sprite = currentProduct->ProductSprite();
    // Each refill, a language change included, puts the amount back to one box and writes both
    // amount labels.
    SetAmount(1);
}

void BaseProductEntry::UpdatePrice() {
    TotalPrice->SetText(PriceText(currentProduct->PriceOfBoxes(currentAmount)));
}

void BaseProductEntry::UpdateAmount() {
    CurrentAmount->SetText(base::ToText(currentAmount));
}

// Does no range check of its own; `OnPlus` and `OnMinus` keep the amount between 0 and
// `CartEntry::MostBoxes`.
void BaseProductEntry::SetAmount(int amount) {
    currentAmount = amount;
    UpdatePrice();
    UpdateAmount();
}

void BaseProductEntry::OnPlus() {
    // One line of the cart holds no more than one delivery brings.
    if (currentAmount < CartEntry::MostBoxes) SetAmount(currentAmount + 1);
    PlayUi(UIClipType::CLICK);
}

void BaseProductEntry::OnMinus() {
    if (currentAmount > 0) SetAmount(currentAmount - 1);
    PlayUi(UIClipType::CLICK);
}

void BaseProductEntry::AddToCart() {
    // The card keeps its amount, so a second press hands the same number of boxes over again.
    ProductManager::Instance()->AddToCart(currentProduct, currentAmount);
    PlayUi(UIClipType::CLICK);
}

void LicensedProductEntry::ShowLocked(bool locked) {
    BaseProductEntry::ShowLocked(locked);
    LockedView->SetActive(locked);
    const GeneralProduct* license = RequiredLicense();
    // The licence can be null even for a locked product; the cover then shows with its text
    // unchanged.
    if (locked && license) LockedInfo->SetText(NumberedText("UI_REQUIRED_LICENSE", license->productId));
}

void ProductEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    // Reached only for an unlocked product, because the base `ShowLocked` skips the filling
    // otherwise.
    const auto& product = dynamic_cast<const ProductData&>(*CurrentProduct());
    ProductProducer->SetText(product.ProductProducerName());
    Display->SetText(product.StorageTypeName());
    BoxAmount->SetText(base::ToText(product.AmountInBox()));
}

const GeneralProduct* ProductEntry::RequiredLicense() const {
    return dynamic_cast<const ProductData&>(*CurrentProduct()).ProductLicense();
}

void GymMachineEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    ProductProducer->SetText(dynamic_cast<const GymMachineData&>(*CurrentProduct()).GetProducerName());
}

const GeneralProduct* GymMachineEntry::RequiredLicense() const {
    return dynamic_cast<const GymMachineData&>(*CurrentProduct()).License();
}

}  // namespace game
