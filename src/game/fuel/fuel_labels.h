#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class FuelType;
class PriceLabel;

/// One fuel's line on a pump: its name, its tappable price and how much is left.
class FuelTypeLabel final : public engine::Component {
public:
    engine::Ref<engine::Label> textLabel;
    engine::Ref<PriceLabel> priceLabel;
    engine::Ref<engine::Image> progressor;

    /// Raised whenever the label is drawn anew.
    base::Event<> OnFuelPriceChanged;

    void Init(game::FuelType& fuel);
    /// Null until `Init`.
    game::FuelType* FuelType() const { return fuelType; }
    void Render();
    void OnPriceLabelClick();

private:
    void OnEnable() override;
    void OnDisable() override { listening.RenewLifetime(); }

    game::FuelType* fuelType = nullptr;
    base::Lifetime listening;
};

/// One row of the price sign by the road.
class FuelPriceBannerElement final : public engine::Component {
public:
    engine::Ref<engine::Label> fuelNameLabel;
    engine::Ref<engine::Label> fuelPriceLabel;
    FuelType* fuelType = nullptr;

private:
    void OnCreate() override;
    void Init();
    void Render();
    void RenderName();
};

/// Keeps a label showing a fuel's name in the player's language.
class FuelTypeText final : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    FuelType* fuelType = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Render();
};

}  // namespace game
