/*
 * Gives a product's labels, lock state and selling price. The player's price is saved under the
 * product id, and a saved 0 counts as not set: `MyStorePrice` then falls back to `unitPrice`,
 * while `HasAvailablePrice` is false.
 */
#include "game/catalogue/product_data.h"

#include <array>

#include "base/error.h"
#include "game/catalogue/license_data.h"
#include "game/save/data_saver.h"
#include "game/strings/localization_manager.h"

namespace game {
namespace {

/// By storage type.
constexpr auto StorageTypeNames = std::to_array<std::string_view>(
    {"FURNITURE_SHELF", "FURNITURE_FRIDGE", "FURNITURE_FREEZER", "FURNITURE_CHECKOUT",
     "FURNITURE_SUNGLASS_STAND", "FURNITURE_WOODEN_BOXES", "FURNITURE_COFFEE_ROBOT",
     "FURNITURE_SANDWICH_SHELF"});

constexpr float LowestWeighedPrice = 0.01f;

}  // namespace

std::string ProductData::ProductClassName() const {
    if (!productClass) throw base::NullReferenceException("The product has no class.");
    return productClass->ProductClassName();
}

std::string ProductData::ProductProducerName() const {
    if (!productProducer) throw base::NullReferenceException("The product has no producer.");
    return productProducer->ProductProducerName();
}

std::string ProductData::GetDestinationLabel() const {
    switch (storageType) {
        case StorageType::Shelf: return Localized("HINT_PLACE_ON_THE_SHELF");
        case StorageType::Fridge: return Localized("HINT_PLACE_IN_THE_FRIDGE");
        case StorageType::Freezer: return Localized("HINT_PLACE_IN_THE_FREEZER");
        default: return {};
    }
}

std::string ProductData::StorageTypeName() const {
    // The enum's value is the index, so the table must keep the order of `StorageType`. A type
    // past its end makes `at` throw.
    return Localized(StorageTypeNames.at(static_cast<std::size_t>(storageType)));
}

bool ProductData::IsUnlocked() const {
    // A product without a licence is open from the start.
    return !productLicense || productLicense->IsUnlocked();
}

float ProductData::MyStorePrice() const {
    const float saved = DataSaver::Instance()->GetProductPrice(productId);
    return saved != 0 ? saved : unitPrice;
}

void ProductData::SetMyStorePrice(float price) {
    DataSaver::Instance()->SetProductPrice(productId, price);
}

bool ProductData::HasAvailablePrice() const {
    const float saved = DataSaver::Instance()->GetProductPrice(productId);
    // Uses the saved price, not the fallback, so a product that was never priced does not pass.
    return saved > 0 && saved < affordableFactor * marketPrice;
}

float ProductData::GetProductBuyWeight() const {
    const float price = MyStorePrice();
    // Cheaper goods weigh more: at a market price of 2, a price of 4 gives 0.5 and a price of 1
    // gives 2. The lowest price stands in for zero or less, which avoids a division by zero.
    return marketPrice / (price > 0 ? price : LowestWeighedPrice);
}

}  // namespace game
