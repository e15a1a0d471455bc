#pragma once

#include <vector>

#include "game/checkout/change_pile.h"
#include "game/checkout/checkout_types.h"
#include "game/interaction/interactable.h"

namespace engine {
class Label;
}

namespace game {

class ChangeLabels;
class ShopProduct;
class StoreClient;
class WorkerNPC;

/// A seat that the player can get up from.
class ILeavable {
public:
    virtual ~ILeavable() = default;

    virtual void Leave() = 0;
};

/// A counter where clients queue and pay. Nothing of it is saved.
class Checkout final : public Interactable, public ILeavable {
public:
    engine::Ref<engine::Node> PlayerPosition;                 ///< Where the player or a cashier serves.
    engine::Ref<engine::Node> PlayerLeftPosition;             ///< Where the player goes on getting up.
    std::vector<engine::Ref<engine::Node>> queuePositions;    ///< The pay spot first; at least two.
    std::vector<engine::Ref<engine::Node>> productPositions;  ///< At least one.
    engine::Ref<engine::Node> CheckoutBag;
    engine::Ref<engine::Node> changeSpawnPoint, changePoint;
    engine::Ref<engine::Node> CardPos;
    engine::Ref<engine::Collider> Collider;  ///< Off while the player is seated.
    const ActionData* CheckoutAction = nullptr;
    const ActionData* LeaveAction = nullptr;

    engine::Ref<engine::Label> toPayAmount;
    engine::Ref<ChangeLabels> CashPaymentView;
    engine::Ref<engine::Node> CardPaymentView;
    engine::Ref<engine::Label> TerminalValue;
    engine::Ref<engine::Node> PaymentCorrect;  ///< The sign shown after a sale.
    engine::Ref<engine::Node> fuelingWashingLabels;
    engine::Ref<engine::Label> fuelingLabel, washingLabel;

    engine::Ref<WorkerNPC> WorkerNpc;  ///< The cashier, when one runs the counter.

    // The seat.
    bool PlayerInCheckout() const { return playerInCheckout; }
    /// Seats the player, unless seated already.
    void SetInCheckout(InteractionSystem& system);
    void Leave() override;
    /// Not with a tool in hand: its hose would hold the player fast behind the counter.
    bool CanBeInteracted(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;
    const ActionData* GetDefaultAction(InteractionSystem&) override { return CheckoutAction; }
    ActionList GetAvailableActions(InteractionSystem& system) override;

    // The queue.
    engine::Ref<engine::Node> GetCheckoutPosition() const { return queuePositions.at(0); }
    engine::Ref<engine::Node> GetQueuePosition() const { return queuePositions.at(1); }
    /// Empty when every spot is taken.
    engine::Ref<engine::Node> GetNextQueuePosition() const;
    int GetQueueLength() const { return static_cast<int>(clientsQueue.size()); }
    /// True one client before the spots run out.
    bool HasMaxQueue() const { return clientsQueue.size() + 1 >= queuePositions.size(); }
    bool ClientExist(const StoreClient& client) const;
    /// Whether the client is first in line.
    bool CheckCanCheckout(const StoreClient& client) const;
    void AddToQueue(StoreClient& client);
    /// Everyone else moves up.
    void RemoveFromQueue(const StoreClient& client);

    // The bill.
    /// Empty between sales.
    engine::Ref<StoreClient> CurrentClient() const { return currentClient; }
    /// What lies on the counter and is not yet scanned.
    const std::vector<engine::Ref<ShopProduct>>& CheckoutedProducts() const { return checkoutedProducts; }
    float AmountDue() const { return currentPayment; }
    /// Opens a bill with the client's fuel and wash.
    void StartCheckout(StoreClient& client);
    void AddProductToCheckout(ShopProduct& item);
    void OnProductScanned(ShopProduct& item);
    void OnGymBandScanned();

    // Paying. Once the sale is booked, by whoever, these book nothing more and report success.
    void StartPayment(CheckoutType type);
    float RequiredChange() const { return requiredChange; }
    bool CanGiveMoreChange() const;
    void AddMoreChange(const engine::Template& moneyModel, float value);
    void ResetChange();
    /// Too much change is the player's loss, and is refused only when it would ruin them.
    [[nodiscard]] GiveChangeResult ConfirmChange();
    void UpdateTerminalVal(const std::string& text);
    /// Books the sale when `value` is the amount due to a tenth of a cent; otherwise changes nothing.
    [[nodiscard]] bool TryPayWithCard(float value);

    // A hired cashier.
    bool IsOccupiedByWorker() const { return isOccupiedByWorker; }
    void SetIsOccupiedByWorker(bool occupied);
    /// Books the exact amount without any screen.
    void AutoProceedWithPayment();
    void ResetWorkerTimer();

private:
    void OnCreate() override;
    void Seat(InteractionSystem& system);
    void SetProductsScannable(bool scannable);
    engine::Routine ReadyProductOnLanding(engine::Ref<ShopProduct> item);
    void ShowAmountDue(float amount);
    void ShowForecourtLines();
    /// In the current language, while they are shown.
    void RenderForecourtLines();
    void StartCardPayment();
    void StartCashPayment();
    void HandlePaymentCorrect(float income);
    void ShowPaymentCorrect();
    engine::Routine ResetViewAfterPayment();

    std::vector<engine::Ref<StoreClient>> clientsQueue;
    engine::Ref<StoreClient> currentClient;
    std::vector<engine::Ref<ShopProduct>> checkoutedProducts;
    std::size_t currentProductPos = 0;
    float currentPayment = 0;  ///< Dollars due.
    float requiredChange = 0;
    ChangePile change;
    bool awaitingPayment = false;  ///< The player has taken the cash or the card of the current client.
    bool resetingView = false;
    bool playerInCheckout = false;
    bool isOccupiedByWorker = false;
};

}  // namespace game
