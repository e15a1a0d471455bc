// The counter's seat, queue and bill.
#include "game/checkout/checkout.h"

#include <algorithm>

#include "engine/canvas/graphics.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "game/cars/client_car.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "game/gym/gym_machine_data.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/screens/main_ui_manager.h"
#include "game/shoppers/store_client.h"
#include "game/sound/sound_engine.h"
#include "game/strings/localization_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/wash/washing_stations_manager.h"
#include "game/workers/worker_npc.h"

namespace game {
namespace {

constexpr float LayDownHop = 0.1f;
// ReadyProductOnLanding waits this long before it readies a product for scanning.
constexpr float LayDownSeconds = 0.5f;

void HintAtScanning() {
    TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::TapToScan, false);
}

/// What a driver owes for fuel and washing.
float ForecourtBill(engine::Ref<ClientCar> car) {
    if (!car) return 0;
    float bill = 0;
    // The price is already the total for the fuel taken, so it is added without multiplying by the
    // amount.
    if (car->FuelUpFuelType && car->FueledFuelPrice > 0 && car->FueledFuelAmount > 0) {
        bill += car->FueledFuelPrice;
    }
    if (car->TargetWashingStation() && car->DidWashing)
        bill += WashingStationsManager::Instance()->WashPrice();
    return bill;
}

std::string FuelLine(engine::Ref<ClientCar> car) {
    const std::string title = Localized("UI_FUEL_INFO");
    if (!car || car->FueledFuelAmount <= 0) return title + " -";
    return base::Format("{0} {1} {2} -> {3:0.00}", title, car->FueledFuelAmount,
                        Localized("UI_GALLONS_ABBREVIATION"), car->FueledFuelPrice);
}

std::string WashLine(engine::Ref<ClientCar> car) {
    const std::string title = Localized("UI_WASHING_INFO");
    return car && car->DidWashing
               ? base::Format("{0} {1}", title, WashingStationsManager::Instance()->WashPrice())
               : title + " -";
}

}  // namespace

void Checkout::OnCreate() {
    // The lines are stored on the labels as finished text, so a change of language must build them
    // again.
    engine::Strings().LanguageChanged.Subscribe(this, &Checkout::RenderForecourtLines);
}

bool Checkout::CanBeInteracted(InteractionSystem& system) {
    return Interactable::CanBeInteracted(system) && !ThePlayer().CurrentTool();
}

void Checkout::OnInteractionAction(InteractionSystem& system) {
    Seat(system);
    // Switches on the products laid down before the player sat; later ones take the state of the
    // seat when they land.
    SetProductsScannable(true);
    if (!checkoutedProducts.empty()) HintAtScanning();
}

void Checkout::SetInCheckout(InteractionSystem& system) {
    if (!playerInCheckout) Seat(system);
}

void Checkout::Seat(InteractionSystem& system) {
    CanInteract = false;
    // Must come before GetAvailableActions, which offers the leave action only once the player is
    // seated.
    playerInCheckout = true;
    PlayerManager::Instance()->MovePlayerToFixedPosition(*PlayerPosition, true);
    MainUi().ShowAvailableActions(GetAvailableActions(system));
    system.SetCurrentCheckout(*this);
    Collider->SetEnabled(false);
}

void Checkout::Leave() {
    // A counter run by a cashier stays closed to the player after getting up.
    CanInteract = !isOccupiedByWorker;
    playerInCheckout = false;
    Collider->SetEnabled(true);
    SetProductsScannable(false);
    PlayerManager::Instance()->MovePlayerToFixedPosition(*PlayerLeftPosition, false);
}

ActionList Checkout::GetAvailableActions(InteractionSystem&) {
    return playerInCheckout ? ActionList{LeaveAction} : ActionList{};
}

void Checkout::SetProductsScannable(bool scannable) {
    for (const auto& item : checkoutedProducts) {
        if (item) item->SetCanBeScanned(scannable);
    }
}

engine::Ref<engine::Node> Checkout::GetNextQueuePosition() const {
    // The number of waiting clients is also the index of the first free spot: with two in line, it
    // is spot 2.
    return clientsQueue.size() < queuePositions.size() ? queuePositions[clientsQueue.size()] : nullptr;
}

bool Checkout::ClientExist(const StoreClient& client) const {
    return std::find(clientsQueue.begin(), clientsQueue.end(), &client) != clientsQueue.end();
}

bool Checkout::CheckCanCheckout(const StoreClient& client) const {
    return !clientsQueue.empty() && clientsQueue.front() == &client;
}

void Checkout::AddToQueue(StoreClient& client) {
    clientsQueue.emplace_back(client);
}

void Checkout::RemoveFromQueue(const StoreClient& client) {
    // Without this, removing a client who is not in line would send all the others to their spots
    // again.
    if (!ClientExist(client)) return;
    // References to clients that no longer exist are dropped too, so the loop below can use each
    // one that is left.
    std::erase_if(clientsQueue, [&](const auto& waiting) { return !waiting || waiting == &client; });
    for (std::size_t place = 0; place < clientsQueue.size(); ++place) {
        // Each client goes to the spot that matches the new place in line. The call to at() throws
        // if the queue is longer than its spots; AddToQueue does not check this, so its callers
        // must.
        clientsQueue[place]->MoveInQueue(*queuePositions.at(place));
    }
}

// Clears what the last sale left behind before anything is laid down. The fuel and wash form the
// opening amount, and scanned products are added to it.
void Checkout::StartCheckout(StoreClient& client) {
    currentClient = client;
    checkoutedProducts.clear();
    currentProductPos = 0;
    awaitingPayment = false;
    // Tells a ResetViewAfterPayment that is still waiting not to set the new bill to zero.
    resetingView = false;
    ShowAmountDue(ForecourtBill(client.ClientCar()));
    CheckoutBag->SetActive(false);
    // Any money left from before is swept away, and the pile starts again from the counter's
    // surface.
    change.Begin(*changeSpawnPoint, *changePoint);
}

void Checkout::AddProductToCheckout(ShopProduct& item) {
    item.GetNode().SetActive(true);
    item.PlaceOnSpot(*productPositions.at(currentProductPos), ShopProduct::Location::OnCheckout, LayDownHop,
                     false, false);
    StartRoutine(ReadyProductOnLanding(item));
    checkoutedProducts.emplace_back(item);
    // Once the spots run out, the last one is shared: with three spots, products go to 0, 1, 2, 2
    // and so on.
    if (currentProductPos + 1 < productPositions.size()) ++currentProductPos;
    SoundEngine::Instance()->PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT);
}

// Holds a reference that can become empty, since the product may be gone by the time the wait
// ends. The seat is also read after the wait, so a player who sat down or left meanwhile is taken
// into account.
engine::Routine Checkout::ReadyProductOnLanding(engine::Ref<ShopProduct> item) {
    co_await engine::Seconds(LayDownSeconds);
    if (item) item->SetReadyForCheckout(*this, playerInCheckout);
    // With more than one product on the counter the hint is not repeated for each landing.
    if (playerInCheckout && checkoutedProducts.size() == 1) HintAtScanning();
}

void Checkout::OnProductScanned(ShopProduct& item) {
    // A product that is not on the counter, or was scanned already, must not be charged again.
    if (std::erase(checkoutedProducts, &item) == 0) return;
    // The product joins what is already due: 10.00 for fuel and a product at 2.99 make 12.99.
    ShowAmountDue(currentPayment + item.GetCurrentPrice());
    if (checkoutedProducts.empty()) {
        // The last product to leave the counter is the signal for the client to pay.
        if (currentClient) currentClient->StartPayment();
        if (!isOccupiedByWorker) MainUi().ShowAvailableActions({});
    }
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::SCAN);
}

// Charges the use price once for each machine in the client's list, on top of what is already due:
// two uses at 1.50 add 3.00.
void Checkout::OnGymBandScanned() {
    if (!currentClient) return;
    currentClient->StartPayment();
    float uses = 0;
    for (const GymMachineData* machine : currentClient->UsedGymMachines()) uses += machine->UsePrice();
    ShowAmountDue(currentPayment + uses);
}

// Changes to the bill go through here, so that the amount that payments are checked against and
// the amount on display stay the same.
void Checkout::ShowAmountDue(float amount) {
    currentPayment = amount;
    toPayAmount->SetText(DollarText(amount));
}

void Checkout::ShowForecourtLines() {
    // The labels must be active first, because RenderForecourtLines does nothing while they are
    // hidden.
    fuelingWashingLabels->SetActive(true);
    RenderForecourtLines();
}

void Checkout::RenderForecourtLines() {
    // A change of language can arrive between sales, when there is no client to read from.
    if (!currentClient || !fuelingWashingLabels->IsActiveSelf()) return;
    fuelingLabel->SetText(FuelLine(currentClient->ClientCar()));
    washingLabel->SetText(WashLine(currentClient->ClientCar()));
}

void Checkout::SetIsOccupiedByWorker(bool occupied) {
    isOccupiedByWorker = occupied;
    CanInteract = !occupied;
    // A sale may be under way when a cashier arrives or leaves, so its client is told at once.
    if (currentClient) currentClient->OnCheckoutOccupyByWorkerChanged(occupied);
}

void Checkout::ResetWorkerTimer() {
    if (isOccupiedByWorker && WorkerNpc) WorkerNpc->ResetActionTimer();
}

}  // namespace game
