/*
 * Runs the fueling display, where holding a button pumps fuel and the counters follow. Pressing
 * only sets a flag and a start time; OnFrame does the pumping while the flag is set, and release,
 * finishing or the minigame's limit event clears it. The amounts and the target price live in
 * FuelingMinigameManager, and this screen reads them afresh whenever it draws.
 */
#include "game/screens/trade/fueling_screen.h"

#include "engine/canvas/graphics.h"
#include "engine/scene/time.h"
#include "game/fuel/fuel_type.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"

namespace game {

namespace {

FuelingMinigameManager& Minigame() {
    return *FuelingMinigameManager::Instance();
}

/// The flow starts gently, so that short presses can hit the target.
float FlowAfter(double heldSeconds) {
    // A press held for 0.5 seconds flows at 0.25, at 1.5 seconds it flows at 0.5, and from 2
    // seconds on at 1.
    if (heldSeconds < 1) return 0.25f;
    return heldSeconds < 2 ? 0.5f : 1;
}

}  // namespace

void FuelingScreen::Show() {
    BaseUIScreen::Show();
    RenderLabels();
    ShowInfo("UI_FILL_UP_INFO", goodInfoColor);
    warningShown = false;
    isHolding = false;
    refuelButton->SetActive(true);
    fuelTypeNameLabel->SetText(Minigame().FuelType()->LocalizedName());
    unitLabel->SetText(Minigame().FuelType()->LocalizedUnit());
    // Show runs at each opening, so the old subscription is dropped first to keep the handler from
    // being added twice.
    Minigame().OnExcededMaxAmount.Unsubscribe(this);
    Minigame().OnExcededMaxAmount.Subscribe(this, &FuelingScreen::HideRefuelButton);
}

void FuelingScreen::RenderLabels() {
    priceLabel->SetText(base::ToText(Minigame().GetFueledAmountPrice(), "0.00"));
    amountLabel->SetText(base::ToText(Minigame().FueledAmount(), "0.00"));
}

void FuelingScreen::ShowInfo(std::string_view key, engine::Color color) {
    const std::string target = base::ToText(Minigame().TargetFuelPrice(), "0.00");
    infoLabel->SetText(LocalizationManager::GetLocalizedStringParams(key, {target}));
    infoLabel->color = color;
}

void FuelingScreen::RefuelButtonClick() {
    isHolding = true;
    // Each press restarts the clock, so letting go and pressing again brings back the gentle flow.
    startHoldTime = engine::Time().now;
}

void FuelingScreen::RefuelButtonUp() {
    isHolding = false;
}

void FuelingScreen::HideRefuelButton() {
    // Hiding the button alone would not stop OnFrame from pumping, as it looks only at this flag.
    isHolding = false;
    refuelButton->SetActive(false);
}

void FuelingScreen::FinishButtonClick() {
    // Another finger may still be on the hold button.
    isHolding = false;
    Minigame().FinishFueling();
}

void FuelingScreen::OnFrame() {
    if (isHolding) RefuelButtonHolding();
}

void FuelingScreen::RefuelButtonHolding() {
    constexpr double AllowedExcess = 0.99;
    // Fuel is added before anything is drawn or compared, so the labels and checks below see this
    // frame's amount.
    Minigame().HandleHoldFuel(FlowAfter(engine::Time().now - startHoldTime));
    RenderLabels();

    const float price = Minigame().GetFueledAmountPrice();
    const float target = Minigame().TargetFuelPrice();
    // With a target of 20, the warning comes once the price passes 20.99. The flag keeps the text
    // from being set again on every further frame.
    if (!warningShown && target + AllowedExcess < price) {
        warningShown = true;
        ShowInfo("UI_STOP_FILL_UP_INFO", badInfoColor);
    }
    // The jolt marks a hit, from the target up to but not including one above it: 20 to just under
    // 21.
    if (!bumpedWhileTargetAmount && price >= target && price < target + 1) {
        bumpedWhileTargetAmount = true;
        Jolt(priceLabel->GetNode(), 0.3f, 0.3f, 2);
    }
}

}  // namespace game
