/*
 * Mans checkout 0 of the shop: it claims the checkout, walks there, waits for a client whose
 * products are laid down, scans them one per step, then starts and completes the payment. The
 * client found by LookForClient is kept in `served` over the following steps, and Step checks it
 * again before each of them. The checkout is marked as occupied from the moment the walk begins
 * until ReleasePost.
 */
#include "game/checkout/checkout.h"
#include "game/checkout/shop_product.h"
#include "game/shoppers/store_client.h"
#include "game/supermarket/supermarket.h"
#include "game/workers/worker_brain.h"
#include "game/workers/worker_brain_provider.h"
#include "game/workers/worker_npc.h"

namespace game {
namespace {

/// Runs the shop's first checkout: scans what is laid down and takes the exact amount.
class WorkerBrainCashier final : public WorkerBrain {
public:
    using WorkerBrain::WorkerBrain;

private:
    // IsBetweenJobs relies on this order: the states after WaitingForClient are those with a sale
    // under way.
    enum class State { WalkingToCheckout, WaitingForClient, ScanningItems, CollectingPayment };

    void TakePost() override {
        _checkout = TheShop().GetCheckouts().at(0);
        _checkout->SetIsOccupiedByWorker(true);
        _checkout->WorkerNpc = _npc;
        // Walks directly instead of through WalkTo, since the cashier has to face the checkout
        // itself and not the way the spot points. The state changes only on arrival, so no client
        // is looked for during the walk.
        _npc.Walk(_checkout->PlayerPosition->Position(), WhileWorking([this] {
                      _npc.TurnTowards(_checkout->GetNode().Position() - _npc.GetNode().Position());
                      _state = State::WaitingForClient;
                  }));
    }

    void ReleasePost() override {
        _checkout->SetIsOccupiedByWorker(false);
        _checkout->WorkerNpc = nullptr;
    }

    bool IsBetweenJobs() const override { return _state <= State::WaitingForClient; }

    void Step() override {
        // A player who was seated before the cashier came can finish a sale under its hands.
        if (!IsBetweenJobs() && !IsReadyToPay(served)) _state = State::WaitingForClient;
        switch (_state) {
            case State::WalkingToCheckout: return;
            case State::WaitingForClient: return LookForClient();
            case State::ScanningItems: return ScanNextItem();
            case State::CollectingPayment: return CollectPayment();
        }
    }

    static bool IsReadyToPay(const engine::Ref<StoreClient>& client) {
        // The null test comes first because `served` is empty until a client has been found, and
        // may be empty again after a look at a free checkout.
        return client && client->WhileCheckout() && client->HasLaidProductsDown();
    }

    void LookForClient() {
        _npc.PlayIdleAnimation();
        served = _checkout->CurrentClient();
        if (IsReadyToPay(served)) _state = State::ScanningItems;
    }

    void ScanNextItem() {
        _npc.PlayInteractionAnimation();
        const auto& products = _checkout->CheckoutedProducts();
        // The scan fails while the product is still on its way to the counter.
        if (!products.empty()) products.back()->TryForceScanProduct();
        // Products left over, whether unscanned or just refused by the scan, are tried again at
        // the next step, 0.1 s later by default. Payment starts in the same step that finds the
        // list empty.
        if (!products.empty()) return;

        // The client may have begun to pay already, and must not be started a second time.
        if (!served->StartedPayment()) served->StartPayment();
        WaitForPayment();
        _state = State::CollectingPayment;
    }

    void CollectPayment() {
        _npc.PlayInteractionAnimation();
        _checkout->AutoProceedWithPayment();
        _state = State::WaitingForClient;
    }

    State _state = State::WalkingToCheckout;
    engine::Ref<Checkout> _checkout;
    engine::Ref<StoreClient> served;
};

}  // namespace

std::unique_ptr<IWorkerBrain> WorkerBrainProviderCashier::Get(WorkerNPC& worker,
                                                              const WorkerService& service) const {
    return std::make_unique<WorkerBrainCashier>(worker, service, *this);
}

}  // namespace game
