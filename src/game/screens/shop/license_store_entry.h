#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/screens/shop/product_entry.h"

namespace game {

class LicenseData;

/// One line of what a licence brings. The producer is written in light blue, so it needs a dark ground.
class LicenseRowProduct final : public engine::Component {
public:
    engine::Ref<engine::Label> ProductName;

    void SetProduct(const std::string& producer, const std::string& product);
    void SetProduct(const std::string& product);
};

/// The card of a licence. It has no amount and no total; `AddToCart` buys it on the spot.
class LicenseStoreEntry final : public BaseProductEntry {
public:
    engine::Ref<engine::Node> ProductsParent;
    engine::Template RowTemplate;  ///< Its root has a `LicenseRowProduct`.
    engine::Ref<engine::Label> RequiredLevel;
    engine::Ref<engine::Node> BuyButton;
    engine::Ref<engine::Node> OwnedObject;

    void Init(GeneralProduct& product) override;
    void AddToCart() override;

private:
    void ShowLocked(bool locked) override;
    void UpdateCurrentProductData() override;
    void UpdatePrice() override {}
    void UpdateAmount() override {}
    void UpdateUnlocked(bool unlocked);
    LicenseRowProduct& Row(std::size_t index);

    LicenseData* licenseData = nullptr;
    std::vector<engine::Ref<LicenseRowProduct>> productsRows;
};

}  // namespace game
