#pragma once

#include "game/catalogue/general_product.h"

namespace game {

/// One extension of the shop. Sections are bought in the order of their ids.
class SectionData final : public IBuyable {
public:
    int sectionId = 0;
    float price = 750;
    int requiredStoreLevel = 5;

    int SectionId() const { return sectionId; }
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    float Price() const { return price; }
    float GetPrice() const override { return price; }
    /// Localized, with the section's number.
    std::string GetName() const override;

    /// Whether it is owned.
    bool IsUnlocked() const;
    /// Whether all sections before it are owned.
    bool HasEnoughSection() const;
    bool HasEnoughLevel() const;
    bool IsAvailable() const { return HasEnoughSection() && HasEnoughLevel(); }
};

}  // namespace game
