// How a client pays, at the checkout or on the forecourt.
#include "base/numbers.h"
#include "base/random.h"
#include "game/cars/client_car.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/shop_product.h"
#include "game/environment/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/store_client.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/wash/washing_stations_manager.h"

namespace game {
namespace {

constexpr float CardTravelSeconds = 0.5f;
// Relative to the client, because the card is attached to its node before it moves here.
const engine::Vec3 CardPocket{0, 1, 0};

/// The first two sales of a game teach one way of paying each.
CheckoutType ChoosePaymentType() {
    switch (DataSaver::Instance()->GetCheckouts()) {
        case 0: return CheckoutType::Cash;
        case 1: return CheckoutType::Card;
        default: return base::Random().Value() < 0.5f ? CheckoutType::Cash : CheckoutType::Card;
    }
}

// The pump is asked first, so a car with both targets is billed for fuel. Without a car or a
// target the bill is 0.
float MobileBill(const engine::Ref<ClientCar>& car) {
    if (car && car->TargetGasPump()) return car->FueledFuelPrice;
    if (car && car->TargetWashingStation()) return WashingStationsManager::Instance()->WashPrice();
    return 0;
}

}  // namespace

// Runs after joining the queue and after each move up in it, as both walk with the Checkout
// destination. It relies on GoToCheckout having set the counter.
void StoreClient::ArriveInQueue() {
    ClientModel().PlayIdle();
    if (checkout->CheckCanCheckout(*this)) {
        StartCheckout();
    } else {
        Face(*checkout->GetQueuePosition());
    }
}

void StoreClient::StartCheckout() {
    checkout->ResetWorkerTimer();
    // From here on, a pending retry in MoveInQueue gives up instead of walking the client away
    // from the counter.
    whileCheckout = true;
    checkout->StartCheckout(*this);
    Face(*checkout->GetCheckoutPosition()).OnComplete([this] { PlaceProducts(); });
}

void StoreClient::PlaceProducts() {
    // Products that vanished since they were taken leave empty references, and the loop below
    // dereferences each entry.
    std::erase(boughtProducts, engine::Ref<ShopProduct>());
    for (const auto& product : boughtProducts) checkout->AddProductToCheckout(*product);
    laidProductsDown = true;
    // With nothing on the counter there is nothing to scan, so the client offers the money without
    // waiting for that.
    if (boughtProducts.empty()) StartRoutine(OfferPaymentOncePlayerIsSeated());
}

engine::Routine StoreClient::OfferPaymentOncePlayerIsSeated() {
    // A cashier may ask for the money first.
    while (!startedPayment && !InteractionSystem::Instance()->CurrentCheckout()) co_await engine::NextFrame();
    // Payment may have begun during the wait, and a second start would replace the money already
    // held out.
    if (!startedPayment) StartPayment();
}

void StoreClient::OnGymBandScanned() {
    UnequipGymBand();
    HandOver();
    checkout->OnGymBandScanned();
}

void StoreClient::StartPayment() {
    // Set first, as it also ends the wait in OfferPaymentOncePlayerIsSeated.
    startedPayment = true;
    const bool byCard = ChoosePaymentType() == CheckoutType::Card;
    const Environment& environment = *Environment::Instance();
    HoldOut(byCard ? environment.CreateCard() : environment.CreateCash(), false,
            !checkout->IsOccupiedByWorker());
    TutorialManager::Instance()->ShowInitialInteractionHint(
        byCard ? InitialIteractionHint::TapCard : InitialIteractionHint::TapMoney, false);
}

void StoreClient::StartMobilePayment(bool canInteract) {
    HoldOut(Environment::Instance()->CreateCash(), true, canInteract);
}

void StoreClient::HoldOut(engine::Node& money, bool isMobilePayment, bool canInteract) {
    // A client holds out one payment at a time, so an earlier one is removed before its reference
    // is overwritten.
    if (paymentObject) paymentObject->GetNode().Destroy();
    money.SetParent(MoneyPos.Get());
    money.SetWorldPose(MoneyPos->WorldPose());
    paymentObject = money.Get<game::PaymentObject>();
    paymentObject->Init(*this, isMobilePayment);
    ClientModel().PlayGiveMoney();
    UpdatePaymentObjectInteractionState(canInteract);
}

void StoreClient::UpdatePaymentObjectInteractionState(bool canInteract) {
    // Workers come and go while the client holds nothing, so an empty hand is an ordinary case.
    if (!paymentObject) return;
    if (canInteract) {
        paymentObject->EnableInteraction();
    } else {
        paymentObject->DisableInteraction();
    }
}

void StoreClient::HandOver() {
    ClientModel().Resume();
    ClientModel().PlayIdle();
}

void StoreClient::PayByCash(bool isMobilePayment, bool isUser) {
    // Lets go of the cash without destroying it. TakeBackPayment and changes of worker then no
    // longer touch it.
    paymentObject = nullptr;
    HandOver();
    if (isMobilePayment) {
        BookMobilePayment(isUser);
    } else {
        BeginPaymentAtCheckout(CheckoutType::Cash);
    }
}

void StoreClient::PayByCard(engine::Node& card) {
    paymentObject = nullptr;
    HandOver();
    // Moves the card from the hand's reference to the counter's, so that LeaveShop can still fetch
    // it back. Payment starts at once, while the card is still travelling.
    cardObj = card;
    card.SetParent(checkout->CardPos.Get());
    engine::tween::LocalMove(card, {}, CardTravelSeconds);
    engine::tween::LocalRotateEuler(card, {}, CardTravelSeconds);
    engine::tween::Scale(card, checkout->CardPos->LocalScale(), CardTravelSeconds);
    BeginPaymentAtCheckout(CheckoutType::Card);
}

void StoreClient::BeginPaymentAtCheckout(CheckoutType type) {
    checkout->SetInCheckout(*InteractionSystem::Instance());
    checkout->StartPayment(type);
}

void StoreClient::BookMobilePayment(bool isUser) {
    // Rounds to cents with ties going to the even digit: 2.125 becomes 2.12 and 2.375 becomes
    // 2.38.
    const auto income = static_cast<float>(base::RoundHalfEven(MobileBill(clientCar), 2));
    // A player who took the cash from the seat at the counter needs to keep that seat's buttons.
    const bool inPerson = isUser && !InteractionSystem::Instance()->CurrentCheckout();
    // Lives to the end of the function, so it spans both the booking and the car's reaction to it.
    const SavesHeld oneWrite;
    GameManager::Instance()->OnCheckoutCompleted(income, {}, inPerson);
    if (clientCar) clientCar->OnMobilePaymentDone();
}

void StoreClient::TakeBackPayment() {
    // A cashier books the sale without taking the money out of the client's hand.
    if (const auto held = std::exchange(paymentObject, nullptr)) held->GetNode().Destroy();
    if (const auto card = std::exchange(cardObj, nullptr)) {
        // Attached to the client first, so the card follows while the client walks off. Its
        // destruction is delayed by the length of the movement, which lets the movement finish.
        card->SetParent(&GetNode());
        engine::tween::LocalMove(*card, CardPocket, CardTravelSeconds);
        card->Destroy(CardTravelSeconds);
    }
}

}  // namespace game
