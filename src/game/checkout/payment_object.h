#pragma once

#include "game/checkout/checkout_types.h"
#include "game/interaction/interactable.h"

namespace game {

class StoreClient;

/// The cash or the card that a client holds out. It can be taken only once.
class PaymentObject final : public Interactable {
public:
    CheckoutType PaymentType = CheckoutType::Cash;

    /// A mobile payment is made at a pump or at the wash rather than at a counter.
    void Init(StoreClient& client, bool mobilePayment);
    /// Takes it, as the player or as a worker.
    void OnInteraction(bool isUser);
    bool IsTaken() const { return taken; }
    /// These also switch the outline. One that is taken stays disabled.
    void EnableInteraction();
    void DisableInteraction();

    using Interactable::OnInteraction;
    void OnInteractionAction(InteractionSystem&) override { OnInteraction(true); }

private:
    engine::Ref<StoreClient> storeClient;
    bool isMobilePayment = false;
    bool taken = false;
};

}  // namespace game
