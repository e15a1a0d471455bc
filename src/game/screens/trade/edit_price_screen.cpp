/*
 * Lets the player choose a price with a slider that runs from an item's cost to its market price
 * times a factor. The Init overloads reduce products, washing, gym machines and fuel to one
 * PricedItem, whose setStorePrice writes the result back, so the rest of the code does not depend
 * on the kind of item. The slider's position is the only record of the chosen price;
 * GetCurrentPrice derives the rounded price from it each time. UpdatePrice turns that into the
 * labels and the premium charge, which ConfirmPrice then collects before saving.
 */
#include "game/screens/trade/edit_price_screen.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "game/checkout/price_label.h"
#include "game/environment/environment.h"
#include "game/fuel/fuel_type.h"
#include "game/gym/gym_machine_data.h"
#include "game/manager/game_manager.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"
#include "game/utility/motions.h"
#include "game/wash/washing_data.h"

namespace game {

namespace {

constexpr float FuelMaxPriceFactor = 1.5f;
constexpr float FuelMultiplierAtOpening = 2;
constexpr float PremiumPerDollar = 2;
constexpr float RefusalSeconds = 5;

int Cents(float dollars) {
    // Rounding instead of truncating keeps float error from losing a cent: 229.99998 becomes 230,
    // not 229.
    return base::RoundToInt(dollars * 100);
}

}  // namespace

void EditPriceScreen::OnCreate() {
    BaseUIScreen::OnCreate();
    scaled = MarketPrice->GetNode().Get<ScaledObject>();
    // ShowItem, ConfirmPrice and Close use this component unchecked, so it has to exist before the
    // screen is first opened.
    if (!scaled) scaled = MarketPrice->GetNode().Add<ScaledObject>();
    Slider->SetRange(0, 1);
    Slider->Changed.Subscribe(this, &EditPriceScreen::ValueChangeCheck);
}

EditPriceScreen::PricedItem EditPriceScreen::Describe(ProductData& product) {
    // The setter captures the product by reference, so the product must live as long as the screen
    // can still confirm this item.
    return {.sprite = product.ProductSprite(),
            .cost = product.unitPrice,
            .marketPrice = product.marketPrice,
            .maxPriceFactor = product.maxPriceFactor,
            .premiumPriceFactor = product.premiumPriceFactor,
            .storePrice = product.MyStorePrice(),
            .setStorePrice = [&product](float price) { product.SetMyStorePrice(price); }};
}

void EditPriceScreen::Init(ProductData& product) {
    PricedItem goods = Describe(product);
    goods.name = Localized(product.ProductClassName());
    goods.showsCost = true;
    // Replaces the plain setter from Describe, because a product's new price must also reach the
    // environment. The price is read back from the product after it has been set.
    goods.setStorePrice = [&product](float price) {
        product.SetMyStorePrice(price);
        Environment::Instance()->UpdatePrices(&product, product.MyStorePrice());
    };
    Open(std::move(goods));
}

void EditPriceScreen::Init(WashingData& washing) {
    Open(Describe(washing));
}

void EditPriceScreen::Init(GymMachineData& machine) {
    // The multiplier at opening is not given, so it takes the value of premiumMultiplier, and the
    // charge is worked out alike at opening and while sliding.
    Open({.name = Localized(machine.GetName()),
          .sprite = machine.ProductSprite(),
          .cost = machine.usePrice,
          .marketPrice = machine.marketUsePrice,
          .maxPriceFactor = GymMachineData::MaxPriceFactor,
          .premiumPriceFactor = machine.premiumPriceFactor,
          .storePrice = machine.MyStorePrice(),
          .premiumMultiplier = machine.extraPremiumPriceChangePriceMultiplier,
          .setStorePrice = [&machine](float price) { machine.SetMyStorePrice(price); }});
}

void EditPriceScreen::Init(FuelType& fuel) {
    Open({.name = fuel.GetName(),
          .sprite = fuel.ProductSprite(),
          .cost = fuel.unitPrice,
          .marketPrice = fuel.MarketPrice,
          .maxPriceFactor = FuelMaxPriceFactor,
          .premiumPriceFactor = fuel.PremiumPriceFactor,
          .storePrice = fuel.MyStorePrice(),
          .premiumMultiplierAtOpening = FuelMultiplierAtOpening,
          .setStorePrice = [&fuel](float price) { fuel.SetMyStorePrice(price); }});
}

void EditPriceScreen::Open(PricedItem opened) {
    // The item comes first, since the labels, the rounding step and the slider's range are all
    // read from it.
    item = std::move(opened);
    ShowItem();
    currentRoundingThreshold = GetRoundingThreshold();
    // A price that premium currency has already paid for stays free.
    referencePrice = std::max(item.storePrice, item.marketPrice * item.premiumPriceFactor);
    UpdateSlider(ConvertPriceToSliderValue(item.storePrice));
    // Runs after the slider, the step and the reference price are set, because it needs all three.
    // Coming last, it also makes the opening multiplier decide the charge shown at first.
    UpdatePrice(item.premiumMultiplierAtOpening);
}

void EditPriceScreen::ShowItem() {
    ProductName->SetText(item.name);
    ProductImage->sprite = item.sprite;
    Cost->SetText(PriceText(item.cost));
    Cost->GetNode().SetActive(item.showsCost);
    CostLabel->GetNode().SetActive(item.showsCost);
    MarketPrice->SetText(base::ToUpper(Localized("UI_MARKET_PRICE")) + " " + PriceText(item.marketPrice));
    scaled->SetScaling(true);
}

EditPriceScreen::PriceRoundingThreshold EditPriceScreen::GetRoundingThreshold() const {
    for (const PriceRoundingThreshold& threshold : roundingThresholds) {
        // The limit itself belongs to the next range: with limits of 10 and 100, a market price of
        // 10 uses the second entry. A price beyond all limits uses the last.
        if (threshold.maxPrice > item.marketPrice) return threshold;
    }
    return roundingThresholds.at(roundingThresholds.size() - 1);
}

float EditPriceScreen::GetCurrentPrice() const {
    const int cents = Cents(engine::Lerp(item.cost, MaxValue(), Slider->Value()));
    // At least one cent, as a step of zero would make the remainder below divide by zero.
    const int step = std::max(1, Cents(currentRoundingThreshold.rounding));
    // Works in whole cents to round down exactly: 348 cents with a step of 5 lose 3 and give 3.45.
    return static_cast<float>(cents - cents % step) / 100;
}

float EditPriceScreen::ConvertPriceToSliderValue(float price) const {
    return engine::InverseLerp(item.cost, MaxValue(), price);
}

void EditPriceScreen::UpdateSlider(float value) {
    Slider->SetValue(value);
}

void EditPriceScreen::ValueChangeCheck() {
    UpdatePrice(item.premiumMultiplier);
}

void EditPriceScreen::UpdatePrice(float premiumMultiplier) {
    const float price = GetCurrentPrice();
    const float excess = price - referencePrice;
    // Less than this is the error of a float, not a higher price.
    constexpr float Noise = 0.00001f;
    // The fraction is dropped and one is added, so any real excess costs at least 1. With a
    // multiplier of 1, an excess of 0.01 costs 1 and an excess of 1.20 gives 2.4, which becomes 3.
    premiumValue = excess > Noise ? static_cast<int>(excess * PremiumPerDollar * premiumMultiplier) + 1 : 0;
    Price->SetText(DollarText(price));
    PremiumPrice->SetText(PremiumText(premiumValue));
    Profit->SetText(DollarText(price - item.cost));
}

void EditPriceScreen::OnIncreaseClick() {
    Step(1);
}

void EditPriceScreen::OnDecreaseClick() {
    Step(-1);
}

void EditPriceScreen::Step(int direction) {
    // Steps from the rounded price, not from the raw slider position: with a step of 0.05, a
    // slider at 3.48 counts as 3.45 and goes up to 3.50.
    UpdateSlider(ConvertPriceToSliderValue(GetCurrentPrice() + static_cast<float>(direction) *
                                                                   currentRoundingThreshold.rounding));
}

void EditPriceScreen::ConfirmPrice() {
    GameManager& game = *GameManager::Instance();
    // The price is stored only by the callback, so it depends on the premium purchase. When that
    // is refused, the screen stays open with the slider where it was.
    if (TryBuyWithPremium(premiumValue, [this] { item.setStorePrice(GetCurrentPrice()); })) {
        scaled->SetScaling(false);
        game.ShowInGame();
        game.ShowInterstitialWithoutChecks();
    } else {
        game.ShowErrorMessage("You don't have enough <sprite index=1>\nBuy some or change the price.", false,
                              RefusalSeconds);
    }
    PlayUi(UIClipType::CLICK);
}

void EditPriceScreen::Close() {
    PlayUi(UIClipType::CLICK);
    // Ends the scaling that ShowItem turned on. The item's stored price is left untouched.
    scaled->SetScaling(false);
    GameManager::Instance()->ShowInGame();
}

}  // namespace game
