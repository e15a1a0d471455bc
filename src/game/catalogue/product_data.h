#pragma once

#include <string>

#include "game/catalogue/general_product.h"
#include "game/catalogue/product_types.h"

namespace game {

class ProductLicenseData;

/// What kind of goods a product is.
struct ProductClassData {
    std::string productClassName = "Cereal";  ///< A string key.

    const std::string& ProductClassName() const { return productClassName; }
};

/// Who makes a product.
struct ProductProducerData {
    std::string productProducerName = "Dizaziru";

    const std::string& ProductProducerName() const { return productProducerName; }
};

/// Goods that come in boxes, stand on shelves and are sold to shoppers.
class ProductData : public GeneralProduct {
public:
    const ProductClassData* productClass = nullptr;
    const ProductProducerData* productProducer = nullptr;
    game::ShelfPlacingType shelfPlacingType = game::ShelfPlacingType::Default_Front_4x3x1;
    float marketPrice = 2.99f;
    game::StorageType storageType = game::StorageType::Shelf;
    float jumpHeight = 0.1f;
    float premiumPriceFactor = 1.01f;
    float maxPriceFactor = 1.5f;  ///< Times the market price: the top of the price editor.
    float affordableFactor = 2;   ///< Times the market price: where shoppers stop buying.

    /// A string key.
    std::string GetName() const override { return ProductClassName(); }
    /// These two throw when the definition lacks its class or its producer.
    std::string ProductClassName() const;
    std::string ProductProducerName() const;
    /// The hint that tells where the product goes, localized; empty for the special stands.
    std::string GetDestinationLabel() const;
    /// Localized.
    std::string StorageTypeName() const;

    game::ShelfPlacingType ShelfPlacingType() const { return shelfPlacingType; }
    game::StorageType StorageType() const { return storageType; }
    float MarketPrice() const { return marketPrice; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float MaxPriceFactor() const { return maxPriceFactor; }

    ProductLicenseData* ProductLicense() const { return productLicense; }
    void SetProductLicense(ProductLicenseData* license) { productLicense = license; }
    bool IsUnlocked() const override;

    /// The price the player has set, or the unit price until then.
    virtual float MyStorePrice() const;
    virtual void SetMyStorePrice(float price);
    /// Whether a price is set and low enough for shoppers.
    bool HasAvailablePrice() const;
    /// Above 1 for a bargain.
    float GetProductBuyWeight() const;

private:
    ProductLicenseData* productLicense = nullptr;
};

}  // namespace game
