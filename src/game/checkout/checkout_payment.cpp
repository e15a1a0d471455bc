// How a bill is paid: in cash, by card, or to a hired cashier.
#include <cmath>

#include "base/log.h"
#include "engine/canvas/graphics.h"
#include "engine/tween/tween.h"
#include "game/checkout/checkout.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/change_labels.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/store_client.h"
#include "game/sound/sound_engine.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// Covers the rounding of summed prices and coins.
constexpr float Tolerance = 0.001f;
// Compared with what already lies on the counter, before the next piece is added, so that piece
// may carry the pile past this sum.
constexpr float MostChange = 100;
/// Overpaid change may not leave the player with less.
constexpr float LowestBalanceAfterLoss = 10;
constexpr float ClientHandHeight = 1.5f;

constexpr float SignScale = 0.1f;
constexpr float SignPopSeconds = 0.3f;
constexpr float SignSeconds = 1;

// Sums of prices and coins in floating point seldom match exactly, so a plain comparison would
// refuse correct payments.
bool AreEqualAmounts(float a, float b) {
    return std::abs(a - b) < Tolerance;
}

}  // namespace

void Checkout::StartPayment(CheckoutType type) {
    if (!currentClient) return;
    // Opens the sale to AddMoreChange, ConfirmChange and TryPayWithCard, which otherwise do
    // nothing. HandlePaymentCorrect closes it again.
    awaitingPayment = true;
    MainUi().ShowAvailableActions({});
    ClientManager::Instance()->SpeedUpSpawnNextClient();
    ShowForecourtLines();
    if (type == CheckoutType::Card) {
        StartCardPayment();
    } else {
        StartCashPayment();
    }
}

void Checkout::StartCardPayment() {
    CardPaymentView->SetActive(true);
    MainUi().ShowTerminal();
    TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::EnterPayment, true);
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::TERMINAL_START);
}

void Checkout::StartCashPayment() {
    CashPaymentView->GetNode().SetActive(true);
    // Starts the count from zero, so that nothing from before is taken for change given to this
    // client.
    ResetChange();
    const float received = DrawCashReceived(currentPayment);
    // For a bill of 12.30 paid with 20 this is 7.70; it is zero when the client hands over the
    // exact sum.
    requiredChange = received - currentPayment;
    CashPaymentView->SetReceivedAndChange(received, requiredChange);
    MainUi().ShowGiveChange();
    TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::GiveTheChange, true);
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::CASHIER_DRAWER);
}

bool Checkout::CanGiveMoreChange() const {
    return change.Amount() < MostChange;
}

void Checkout::AddMoreChange(const engine::Template& moneyModel, float value) {
    if (!awaitingPayment) return;
    change.Add(moneyModel, value);
    CashPaymentView->UpdateGiving(change.Amount());
}

// Sends the counted money back to the drawer. The sale stays open, so the player can count again.
void Checkout::ResetChange() {
    change.SweepTo(changeSpawnPoint->Position());
    CashPaymentView->UpdateGiving(0);
}

GiveChangeResult Checkout::ConfirmChange() {
    if (!awaitingPayment) return GiveChangeResult::OK;
    const float given = change.Amount();
    base::LogInfo("Cash payment required and paid: {0} {1}", requiredChange, given);
    // Change that is short by less than the tolerance still passes.
    if (given < requiredChange && !AreEqualAmounts(given, requiredChange)) {
        SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::PAYMENT_WRONG);
        return GiveChangeResult::NOT_ENOUGH;
    }
    // The first two terms make up the cash received. With 20 received for a bill of 12.30, giving
    // 7.70 earns 12.30 and giving 10 earns only 10.
    const float income = requiredChange + currentPayment - given;
    // Only a real loss is tested against the balance: giving 35 out of 20 received loses 15, which
    // is refused with 24 dollars and accepted with 25. After a refusal the sale stays open and the
    // money stays on the counter.
    if (income < 0 && income + DataSaver::Instance()->GetDollars() < LowestBalanceAfterLoss) {
        return GiveChangeResult::TOO_MUCH;
    }
    HandlePaymentCorrect(income);
    return GiveChangeResult::OK;
}

void Checkout::UpdateTerminalVal(const std::string& text) {
    TerminalValue->SetText(text);
}

bool Checkout::TryPayWithCard(float value) {
    if (!awaitingPayment) return true;
    base::LogInfo("Card payment required and paid: {0} {1}", currentPayment, value);
    if (!AreEqualAmounts(value, currentPayment)) return false;
    HandlePaymentCorrect(value);
    return true;
}

// Does not need the player to have taken the payment, so it skips the check of awaitingPayment.
// HandlePaymentCorrect still books nothing when there is no current client.
void Checkout::AutoProceedWithPayment() {
    HandlePaymentCorrect(currentPayment);
}

// Every way of paying ends here. The income is what the sale changes in the player's balance, and
// it can be negative after too much change.
void Checkout::HandlePaymentCorrect(float income) {
    awaitingPayment = false;
    // The client is cleared before anything else is called, so a second attempt to settle the same
    // sale finds nobody and books nothing. The local reference serves the remaining steps.
    const auto client = std::exchange(currentClient, nullptr);
    if (!client) return;
    // Aims at where the client stands now, before being sent out of the shop.
    change.SweepTo(client->GetNode().Position() + engine::axis::Up * ClientHandHeight);
    client->EndCheckout();
    ClientManager::Instance()->LeaveShop(*client);
    // The next in line moves up to the pay spot.
    RemoveFromQueue(*client);

    ShowPaymentCorrect();
    StartRoutine(ResetViewAfterPayment());
    GameManager::Instance()->OnCheckoutCompleted(income, GetAvailableActions(*InteractionSystem::Instance()),
                                                 playerInCheckout);
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::PAYMENT_OK);
}

void Checkout::ShowPaymentCorrect() {
    CheckoutBag->SetActive(false);
    CashPaymentView->GetNode().SetActive(false);
    CardPaymentView->SetActive(false);
    fuelingWashingLabels->SetActive(false);
    // The typed amount was this client's: the card reader must not show it to the next one.
    UpdateTerminalVal("");

    engine::Node& sign = *PaymentCorrect;
    // The sign of a sale made moments ago may still be growing or shrinking, and would disturb the
    // new animation.
    engine::tween::Kill(sign);
    sign.SetActive(true);
    sign.SetLocalScale({});
    engine::tween::Scale(sign, engine::Vec3(SignScale), SignPopSeconds);
    // Shrinking starts after 0.7 seconds and ends at 1 second, just when ResetViewAfterPayment
    // hides the sign.
    engine::tween::Scale(sign, {}, SignPopSeconds).SetDelay(SignSeconds - SignPopSeconds);
}

engine::Routine Checkout::ResetViewAfterPayment() {
    // StartCheckout clears this flag, which is how the routine learns after its wait that a new
    // bill is open.
    resetingView = true;
    co_await engine::Seconds(SignSeconds);
    PaymentCorrect->SetActive(false);
    // The next client may have started a bill meanwhile.
    if (resetingView) ShowAmountDue(0);
}

}  // namespace game
