#pragma once

#include <vector>

#include "game/catalogue/general_product.h"

namespace game {

/// A licence bought with dollars that opens more of the catalogue.
class LicenseData : public GeneralProduct {
public:
    int requiredStoreLevel = 2;
    std::vector<GeneralProduct*> licensedProducts;

    int LicenseId() const { return productId; }
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    const std::vector<GeneralProduct*>& LicensedProducts() const { return licensedProducts; }
    /// Those of the licensed products that are a `T`.
    template <class T>
    std::vector<T*> Licensed() const {
        std::vector<T*> matches;
        for (GeneralProduct* product : licensedProducts) {
            if (T* match = dynamic_cast<T*>(product)) matches.push_back(match);
        }
        return matches;
    }

    bool HasRequiredStoreLevel() const;
    std::string GetName() const override { return "UI_LICENSE"; }
    bool IsUnlocked() const override { return false; }
    /// Only saves the fact.
    virtual void SetUnlocked() {}
    /// Saves the fact and tells the game.
    virtual void Unlock() = 0;
};

/// A licence for shop products.
class ProductLicenseData final : public LicenseData {
public:
    bool IsUnlocked() const override;
    void SetUnlocked() override;
    void Unlock() override;
};

}  // namespace game
