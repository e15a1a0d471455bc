/*
 * Passes the cash or card that a client holds out back to that client as a payment, once. Init
 * must come first, since taking it calls the client.
 */
#include "game/checkout/payment_object.h"

#include "engine/tween/tween.h"
#include "game/shoppers/store_client.h"

namespace game {
namespace {

constexpr float ShrinkSeconds = 0.3f;
constexpr float TakenCashLifetime = 0.4f;

}  // namespace

void PaymentObject::Init(StoreClient& client, bool mobilePayment) {
    storeClient = client;
    isMobilePayment = mobilePayment;
    if (needOutline) ShowOutline(true);
}

void PaymentObject::OnInteraction(bool isUser) {
    // A player and a worker may both reach for it; only the first counts.
    if (std::exchange(taken, true)) return;
    DisableInteraction();
    if (PaymentType == CheckoutType::Card) {
        // The card is handed on whole, while cash is destroyed here.
        storeClient->PayByCard(GetNode());
        return;
    }
    engine::tween::Scale(GetNode(), {}, ShrinkSeconds);
    GetNode().Destroy(TakenCashLifetime);
    storeClient->PayByCash(isMobilePayment, isUser);
}

void PaymentObject::EnableInteraction() {
    if (taken) return;
    CanInteract = canInteractWithoutAim = true;
    ShowOutline(true);
}

void PaymentObject::DisableInteraction() {
    CanInteract = canInteractWithoutAim = false;
    ShowOutline(false);
}

}  // namespace game
