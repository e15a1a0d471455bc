/*
 * Drawer buttons add notes and coins to the current checkout, and the screen's reset and confirm
 * calls go to that same checkout. The running sum lives there, so neither class here keeps an
 * amount. Only a confirmation that the checkout accepts hides the screen; otherwise it stays open
 * with a hint.
 */
#include "game/screens/trade/give_change_screen.h"

#include "base/format.h"
#include "engine/canvas/graphics.h"
#include "game/checkout/checkout.h"
#include "game/interaction/interaction_system.h"
#include "game/sound/sound_engine.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {

// A checkout must be current whenever this is called, since the pointer is dereferenced without a
// check.
Checkout& Till() {
    return *InteractionSystem::Instance()->CurrentCheckout();
}

void ShowError(ErrorHint hint, bool left) {
    TutorialManager::Instance()->ShowInteractionError(hint, left);
}

}  // namespace

void GiveChangeScreen::Show() {
    for (const auto& money : MoneyObjects) money->SetActive(true);
    BaseUIScreen::Show();
}

void GiveChangeScreen::ResetChange() {
    Till().ResetChange();
}

void GiveChangeScreen::CofirmChange() {
    switch (Till().ConfirmChange()) {
        case GiveChangeResult::OK: return Hide();
        case GiveChangeResult::NOT_ENOUGH: return ShowError(ErrorHint::WrongChange, true);
        case GiveChangeResult::TOO_MUCH: return ShowError(ErrorHint::WrongChangeTooMuch, true);
    }
}

void ChangeButton::OnStart() {
    Label->SetText(base::Format(Dollars ? "${0}" : "{0}C", ChangeVal));
}

// A coin with `ChangeVal` 25 gives 0.25, a note with 20 gives 20.
float ChangeButton::GetChangeValue() const {
    return static_cast<float>(ChangeVal) / (Dollars ? 1.f : 100.f);
}

void ChangeButton::GiveChange() {
    // Asked before adding, so a refused press neither changes the sum nor plays a sound.
    if (!Till().CanGiveMoreChange()) return ShowError(ErrorHint::ToMuchChange, false);
    Till().AddMoreChange(MoneyTemplate, GetChangeValue());
    SoundEngine::Instance()->PlayPlayerEffect(Dollars ? PlayerEffect::BILL : PlayerEffect::COIN);
}

}  // namespace game
