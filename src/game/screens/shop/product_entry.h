#pragma once

#include "game/screens/localized_widget.h"

namespace game {

class GeneralProduct;

/// A card of a shop grid: a product, how many boxes of it to order, and what they cost. Furniture uses it as
/// it is.
class BaseProductEntry : public LocalizedWidget {
public:
    engine::Ref<engine::Label> ProductName;
    engine::Ref<engine::Label> UnitPrice;
    engine::Ref<engine::Label> CurrentAmount;
    engine::Ref<engine::Label> TotalPrice;
    engine::Ref<engine::Image> ProductImage;  ///< Optional.

    GeneralProduct* CurrentProduct() const { return currentProduct; }
    virtual void Init(GeneralProduct& product);
    void UpdateData();

    void OnPlus();
    void OnMinus();
    virtual void AddToCart();

protected:
    virtual void ShowLocked(bool locked);
    virtual void UpdateCurrentProductData();
    virtual void UpdatePrice();
    virtual void UpdateAmount();

private:
    void LocaleChanged() override;
    void SetAmount(int amount);

    GeneralProduct* currentProduct = nullptr;
    int currentAmount = 1;
};

/// A card that is covered until the licence of its product is bought.
class LicensedProductEntry : public BaseProductEntry {
public:
    engine::Ref<engine::Label> ProductProducer;
    engine::Ref<engine::Label> LockedInfo;
    engine::Ref<engine::Node> LockedView;  ///< Must cover the buttons: they do not test the lock.

protected:
    /// Null when the product needs none.
    virtual const GeneralProduct* RequiredLicense() const = 0;

private:
    void ShowLocked(bool locked) override;
};

/// The card of a shop product.
class ProductEntry final : public LicensedProductEntry {
public:
    engine::Ref<engine::Label> Display;  ///< The furniture that it is sold from.
    engine::Ref<engine::Label> BoxAmount;

private:
    void UpdateCurrentProductData() override;
    const GeneralProduct* RequiredLicense() const override;
};

/// The card of a gym machine.
class GymMachineEntry final : public LicensedProductEntry {
private:
    void UpdateCurrentProductData() override;
    const GeneralProduct* RequiredLicense() const override;
};

}  // namespace game
