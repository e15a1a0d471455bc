#pragma once

#include <string>

#include "engine/scene/template.h"

namespace engine {
struct Sprite;
}

namespace game {

/// What a shop list can show and sell.
class IBuyable {
public:
    virtual ~IBuyable() = default;

    virtual float GetPrice() const = 0;
    virtual std::string GetName() const = 0;
};

/// The base of the catalogue's definitions. They last for the whole run and are shared by pointer.
class GeneralProduct : public IBuyable {
public:
    static constexpr std::string_view baseProductsPath = "_Templates/";
    static constexpr std::string_view baseSpritePath = "_Sprites/";

    int productId = 0;  ///< Unique within its kind. Saves refer to it, so it must never change.
    engine::Template cardboxTemplate;
    std::string productTemplateName;  ///< Of a resource under `baseProductsPath`.
    std::string spritePathName;       ///< Of a resource under `baseSpritePath`.
    float unitPrice = 0.99f;          ///< What the store pays for one item.
    int boxNumber = 12;               ///< Items in a delivered box.

    int ProductId() const { return productId; }
    const engine::Template& CardboxTemplate() const { return cardboxTemplate; }
    int AmountInBox() const { return boxNumber; }
    /// Empty when there is no such resource.
    const engine::Template& ProductTemplate() const;
    /// Empty when there is no such resource.
    engine::Sprite ProductSprite() const;

    float GetPrice() const final { return unitPrice; }
    float GetBoxPrice() const { return unitPrice * static_cast<float>(boxNumber); }
    /// What `boxes` boxes cost, to the cent: the amount that a card shows and that the cart charges.
    float PriceOfBoxes(int boxes) const;
    virtual bool IsUnlocked() const { return true; }

private:
    mutable engine::Template loadedTemplate;
};

}  // namespace game
