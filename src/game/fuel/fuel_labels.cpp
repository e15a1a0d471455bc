/*
 * Three components that keep fuel names and prices on display up to date. Each draws itself once
 * and again when an event reports a change. The pump label and the banner row skip price changes
 * of other fuels. The pump label and the plain name text listen only while enabled, whereas the
 * banner row subscribes once the game has been initialized.
 */
#include "game/fuel/fuel_labels.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/canvas/graphics.h"
#include "game/checkout/price_label.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/fuel_type.h"
#include "game/manager/game_manager.h"

namespace game {
namespace {

constexpr std::size_t BannerDigits = 8;

/// Digits that are switched off, as on a real sign.
std::string Unlit(const std::string& digits) {
    return "<color=#88888811>" + digits + "</color>";
}

}  // namespace

void FuelTypeLabel::Init(game::FuelType& fuel) {
    fuelType = &fuel;
    priceLabel->OverridenOnInteractionAction = [this] { OnPriceLabelClick(); };
    // OnEnable may have run before the fuel was known, so the label is drawn here as well.
    Render();
}

void FuelTypeLabel::OnEnable() {
    const auto renderIfOwn = [this](const game::FuelType* changed) {
        if (changed == fuelType) Render();
    };
    // All three subscriptions hang on one lifetime, which OnDisable renews to end them together.
    engine::Strings().LanguageChanged.Subscribe(&listening, [this] { Render(); });
    game::FuelType::MarketPriceChanged().Subscribe(&listening, renderIfOwn);
    FuelCistern::FillAmountChanged().Subscribe(&listening, renderIfOwn);
}

void FuelTypeLabel::Render() {
    // The language can change while the label is enabled but has no fuel yet.
    if (!fuelType) return;
    textLabel->SetText(fuelType->LocalizedName());
    priceLabel->UpdatePrice(fuelType->MyStorePrice(), !fuelType->HasAvailablePrice());
    // Relies on the fuel having a cistern, shown or hidden.
    progressor->SetFillAmount(CisternsManager::Instance()->FindCisternWithFuelType(fuelType)->FillRatio());
    OnFuelPriceChanged.Raise();
}

void FuelTypeLabel::OnPriceLabelClick() {
    GameManager::Instance()->ShowPriceChangeLabel(fuelType);
}

void FuelPriceBannerElement::OnCreate() {
    // Drawing asks which cisterns are active, and that is settled during the game's start-up.
    GameManager::PostInitialized().Subscribe(this, &FuelPriceBannerElement::Init);
}

void FuelPriceBannerElement::Init() {
    Render();
    FuelType::MarketPriceChanged().Subscribe(this, [this](const FuelType* changed) {
        if (changed == fuelType) Render();
    });
    // The event names only the last of the cisterns that a licence brings.
    FuelSupplyManager::NewCisternUnlocked().Subscribe(this, &FuelPriceBannerElement::Render);
    engine::Strings().LanguageChanged.Subscribe(this, &FuelPriceBannerElement::RenderName);
}

void FuelPriceBannerElement::Render() {
    const bool onSale = CisternsManager::Instance()->IsCisternActive(fuelType);
    fuelNameLabel->GetNode().SetActive(onSale);
    // Eight characters, as many as BannerDigits, so the row keeps its length without a price.
    if (!onSale) return fuelPriceLabel->SetText(Unlit("00000.00"));

    RenderName();
    const std::string price = base::NumberText(fuelType->MyStorePrice());
    // A price text of four characters, such as 1.45, gets four unlit zeros in front. The min keeps
    // the unsigned subtraction from wrapping when the text is longer than eight.
    fuelPriceLabel->SetText(Unlit(std::string(BannerDigits - std::min(price.size(), BannerDigits), '0')) +
                            price);
}

void FuelPriceBannerElement::RenderName() {
    fuelNameLabel->SetText(fuelType->LocalizedName());
}

void FuelTypeText::OnEnable() {
    // The language may have changed while this component was disabled and not listening.
    Render();
    engine::Strings().LanguageChanged.Subscribe(this, &FuelTypeText::Render);
}

void FuelTypeText::OnDisable() {
    engine::Strings().LanguageChanged.Unsubscribe(this);
}

void FuelTypeText::Render() {
    label->SetText(fuelType->LocalizedName());
}

}  // namespace game
