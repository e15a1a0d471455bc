#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/screens/base_ui_screen.h"

namespace game {

class FuelType;
class GymMachineData;
class ProductData;
class ScaledObject;
class WashingData;

/// Sets a shop price with a slider. Prices above a reference level cost premium currency.
class EditPriceScreen final : public BaseUIScreen {
public:
    /// Items with a market price below `maxPrice` are priced in steps of `rounding`, at least a cent.
    struct PriceRoundingThreshold {
        float maxPrice = 0;
        float rounding = 0.01f;
    };

    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> CostLabel;  ///< The caption of `Cost`; both show for products only.
    engine::Ref<engine::Label> Cost;
    engine::Ref<engine::Label> MarketPrice;  ///< Gets a `ScaledObject` unless its node has one.
    engine::Ref<engine::Label> Profit;
    engine::Ref<engine::Label> ProductName;
    engine::Ref<engine::Label> PremiumPrice;
    engine::Ref<engine::Image> ProductImage;
    engine::Ref<engine::Slider> Slider;                      ///< The screen subscribes to it by itself.
    std::vector<PriceRoundingThreshold> roundingThresholds;  ///< Ascending, and not empty.

    void Init(ProductData& product);
    void Init(WashingData& washing);
    void Init(GymMachineData& machine);
    void Init(FuelType& fuel);

    void OnIncreaseClick();
    void OnDecreaseClick();
    void ConfirmPrice();
    void Close();

    /// The price under the slider, rounded down to the step.
    float GetCurrentPrice() const;
    float ConvertPriceToSliderValue(float price) const;
    void UpdateSlider(float value);

private:
    /// What the screen needs to know of anything that has a price.
    struct PricedItem {
        std::string name;
        engine::Sprite sprite;
        float cost = 0;  ///< Also the lowest price.
        float marketPrice = 0;
        float maxPriceFactor = 0;
        float premiumPriceFactor = 0;
        float storePrice = 0;
        float premiumMultiplier = 1;
        float premiumMultiplierAtOpening = premiumMultiplier;
        bool showsCost = false;
        std::function<void(float)> setStorePrice;
    };

    static PricedItem Describe(ProductData& product);

    void OnCreate() override;
    void Open(PricedItem opened);
    void ShowItem();
    PriceRoundingThreshold GetRoundingThreshold() const;
    float MaxValue() const { return item.maxPriceFactor * item.marketPrice; }
    void ValueChangeCheck();
    void UpdatePrice(float premiumMultiplier);
    void Step(int direction);

    PricedItem item;
    engine::Ref<ScaledObject> scaled;
    float referencePrice = 0;  ///< The highest that costs no premium.
    int premiumValue = 0;
    PriceRoundingThreshold currentRoundingThreshold;
};

}  // namespace game
