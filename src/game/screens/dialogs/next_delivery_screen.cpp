/*
 * Drives the delivery panel from two flags: `counting` while an order is pending and `waiting`
 * while boxes wait for room. Either one keeps the panel up; once both are false it lingers briefly
 * and then hides. The price shown is kept in `premiumVal`, which is also what a click on the
 * premium button charges.
 */
#include "game/screens/dialogs/next_delivery_screen.h"

#include "engine/canvas/graphics.h"
#include "engine/canvas/view.h"
#include "game/ads/rewarded_type.h"
#include "game/manager/game_manager.h"
#include "game/orders/orders_manager.h"
#include "game/screens/screen_support.h"

namespace game {

namespace {

constexpr float LingerSeconds = 2.5f;
constexpr float ReadyPanelSeconds = 3;

}  // namespace

void NextDeliveryScreen::Show() {
    BaseUIScreen::Show();
    PlayUi(UIClipType::NOTIFICATION);
}

void NextDeliveryScreen::UpdateNextDelivery(const CartEntry* order) {
    // The former value tells a change from a repeat: the panel opens only when a count starts, and
    // the delayed hide starts only when one ends.
    const bool wasCounting = std::exchange(counting, order != nullptr);
    if (!order) {
        if (wasCounting) StartRoutine(HideWhenIdle());
        return;
    }
    // Only an arrival hides the buttons, and the order that follows an arrival is always a new one.
    ShowSpeedUpButtons(!waiting);
    if (!wasCounting && !waiting) Show();
    UpdateRemainingTime(order->RemainingOrderTime());
}

void NextDeliveryScreen::UpdateRemainingTime(float seconds) {
    TimeLabel->SetText(NextDeliveryText(seconds));
    // Price and time are updated together, so the player pays the price on screen.
    premiumVal = SpeedUpPrice(seconds);
    premiumPrice->SetText(PremiumText(premiumVal));
}

void NextDeliveryScreen::ShowDeliveryReady() {
    UpdateRemainingTime(0);
    Jolt(TimeLabel->GetNode(), 0.2f, 0.7f, 5);
    ShowSpeedUpButtons(false);
    DeliveryReady->Show();
    StartRoutine(HideDeliveryReady());
}

void NextDeliveryScreen::ShowDeliveryWaiting(bool shown) {
    // Repeated calls with the same value stop here, so they neither replay the panels nor start
    // another delayed hide.
    if (std::exchange(waiting, shown) == shown) return;
    if (shown) {
        // With no order counting, the label could still hold an old time.
        if (!counting) UpdateRemainingTime(0);
        if (!counting && !IsVisible()) Show();
        ShowSpeedUpButtons(false);
        DeliveryReady->Hide();
        DeliveryWaiting->Show();
        return;
    }
    DeliveryWaiting->Hide();
    // The buttons come back only if there is a pending order to hurry.
    ShowSpeedUpButtons(counting);
    if (!counting) StartRoutine(HideWhenIdle());
}

void NextDeliveryScreen::SpeedUpPremium() {
    PlayUi(UIClipType::CLICK);
    const auto speedUp = [] { OrdersManager::Instance()->SpeedupOrders(); };
    // A price of 0 means there is nothing to charge for, so the click ends here.
    if (premiumVal == 0 || !TryBuyWithPremium(premiumVal, speedUp)) return;
    // The order arrives with the next tick; a second click until then must not be charged.
    UpdateRemainingTime(0);
}

void NextDeliveryScreen::SpeedUpAdvert() {
    PlayUi(UIClipType::CLICK);
    GameManager::Instance()->ShowRewarded(RewardedType::SPEED_UP_DEILIVERY, 0);
}

void NextDeliveryScreen::ShowSpeedUpButtons(bool shown) {
    premiumSpeed->SetActive(shown);
    advertSpeed->SetActive(shown);
}

engine::Routine NextDeliveryScreen::HideWhenIdle() {
    co_await engine::Seconds(LingerSeconds);
    // Checked again after the wait: an order that comes 1 second into the 2.5 sets `counting`, and
    // the panel stays.
    if (!counting && !waiting) Hide();
}

engine::Routine NextDeliveryScreen::HideDeliveryReady() {
    co_await engine::Seconds(ReadyPanelSeconds);
    DeliveryReady->Hide();
}

}  // namespace game
