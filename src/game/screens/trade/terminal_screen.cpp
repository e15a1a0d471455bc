/*
 * Key presses edit one string, and each edit is copied to the label and to the current checkout.
 * Confirming parses that string and offers the amount to the checkout as a card payment, which
 * hides the screen if it succeeds.
 */
#include "game/screens/trade/terminal_screen.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/canvas/graphics.h"
#include "game/checkout/checkout.h"
#include "game/interaction/interaction_system.h"
#include "game/screens/screen_support.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void TerminalScreen::Show() {
    currentValue.clear();
    UpdateVal();
    BaseUIScreen::Show();
}

void TerminalScreen::HandleButton(TerminalButtonType type, int number) {
    // The length is tested before appending, so a key is ignored once seven characters stand.
    // Backspace has no such limit.
    constexpr std::size_t MaxLength = 7;
    if (type == TerminalButtonType::BACKSPACE) {
        if (!currentValue.empty()) currentValue.pop_back();
    } else if (currentValue.size() < MaxLength) {
        currentValue += type == TerminalButtonType::DOT ? "." : std::to_string(number);
    }
    UpdateVal();
}

void TerminalScreen::UpdateVal() {
    Payment->SetText(currentValue);
    // Unlike confirming, showing and typing also work while no checkout is current.
    if (const auto till = InteractionSystem::Instance()->CurrentCheckout())
        till->UpdateTerminalVal(currentValue);
}

void TerminalScreen::ConfirmPayment() {
    const std::optional<float> amount = base::ParseFloat(currentValue);
    // Text that does not parse is only logged: the screen stays open and the typed text is kept.
    if (!amount) return base::LogInfo("Invalid float format");
    if (InteractionSystem::Instance()->CurrentCheckout()->TryPayWithCard(*amount)) return Hide();
    TutorialManager::Instance()->ShowInteractionError(ErrorHint::WrongPayment, false);
}

void TerminalButton::OnStart() {
    if (ButtonType == TerminalButtonType::NUMBER) Label->SetText(std::to_string(Number));
    // The qualified name is needed because the member `TerminalScreen` hides the class of that
    // name here.
    TerminalScreen = GetNode().GetInParents<game::TerminalScreen>();
}

void TerminalButton::HandlePressed() {
    PlayUi(UIClipType::TERMINAL_CLICK);
    TerminalScreen->HandleButton(ButtonType, Number);
}

}  // namespace game
