// A client's way through the shop, from the door over the shelves to the queue and out again.
#include "game/shoppers/store_client.h"

#include <algorithm>

#include "base/random.h"
#include "game/cars/client_car.h"
#include "game/checkout/checkout.h"
#include "game/checkout/shop_product.h"
#include "game/save/data_saver.h"
#include "game/shelving/shelves_list.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/walking_client.h"
#include "game/strings/localization_manager.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

constexpr float ShelfReach = 0.2f;
constexpr float FaceSeconds = 0.5f;
constexpr float HesitationSeconds = 1;
constexpr float DisappointmentSeconds = 3;
constexpr float ReachSeconds = 1;
constexpr float IntoHandSeconds = 0.1f;
constexpr float IntoBagSeconds = 0.2f;
constexpr float ComplaintSeconds = 4;

// The limits are inclusive up to level 9: level 4 gives 3 and level 9 gives 4. Levels 10 to 19
// give 5, and from 20 on it is 9.
int MostProductsForDriver(int storeLevel) {
    if (storeLevel <= 1) return 2;
    if (storeLevel <= 4) return 3;
    if (storeLevel <= 9) return 4;
    return storeLevel < 20 ? 5 : 9;
}

}  // namespace

ClientModel& StoreClient::ClientModel() {
    // Looked up on first use and then kept. The search includes inactive children, so a hidden
    // model is found too; the result is dereferenced, so the client must have one.
    if (!clientModel) clientModel = GetNode().GetInChildren<game::ClientModel>(engine::Inactive::Include);
    return *clientModel;
}

WalkingClient& StoreClient::WalkingClient() {
    if (!walkingClient) walkingClient = GetNode().Get<game::WalkingClient>();
    return *walkingClient;
}

void StoreClient::OnDestroy() {
    // The list is emptied before the products go, so nothing that runs during their destruction
    // finds them here. Scanned products have already become empty references and are skipped.
    for (const auto& product : std::exchange(boughtProducts, {})) {
        if (product) product->DestroyProduct();
    }
}

// The destination changes only when a path exists, so a failed walk leaves the client in its
// earlier step. It is read again on arrival, which means that switching to Exit during a walk
// turns the arrival into a no-op.
bool StoreClient::WalkTo(const engine::Node& spot, ClientDestionation destination) {
    if (!WalkingClient().TryMove(spot.Position(), [this] { OnDestinationReached(); })) return false;
    currentDestination = destination;
    ClientModel().PlayWalk();
    return true;
}

void StoreClient::OnDestinationReached() {
    switch (currentDestination) {
        case ClientDestionation::Shelf: return ArriveAtShelf();
        case ClientDestionation::Checkout: return ArriveInQueue();
        case ClientDestionation::GymMachine: return gym.ArriveAtMachine();
        case ClientDestionation::GymBandTable: return gym.ArriveAtBandTable();
        case ClientDestionation::StoreDoor: reachedDoor = true; return GoTakeProductsOrGoCheckout();
        case ClientDestionation::Queue:
        case ClientDestionation::Exit: return;
    }
}

// Straightens the pivot alongside the turn. Only the turn is returned, so a caller's OnComplete
// waits for that one.
engine::Tween StoreClient::Face(const engine::Node& spot) {
    engine::tween::LocalRotateEuler(*Pivot, {}, FaceSeconds);
    return WalkingClient().TurnTo(spot.Rotation(), FaceSeconds);
}

void StoreClient::ScheduleNextAction(float delay) {
    StartRoutine(NextActionAfter(delay));
}

// The destination is read after the wait, not before it. A client that was sent to the exit in the
// meantime therefore ignores its pending action.
engine::Routine StoreClient::NextActionAfter(float delay) {
    co_await engine::Seconds(delay);
    switch (currentDestination) {
        case ClientDestionation::Shelf: FinishShelfVisit(); break;
        case ClientDestionation::Checkout: TryGoToCheckout(); break;
        case ClientDestionation::GymMachine: gym.ChooseNextMachine(); break;
        case ClientDestionation::GymBandTable: gym.StartMoveToGymBandTable(); break;
        case ClientDestionation::StoreDoor:
            // Before the door is reached, the pending action is a retry of the walk to it.
            // Afterwards it is a retry of joining a queue.
            if (reachedDoor) {
                TryGoToCheckout();
            } else {
                GoToStoreDoorThenTakeProductsOrGoCheckout();
            }
            break;
        case ClientDestionation::Queue:
        case ClientDestionation::Exit: break;
    }
}

void StoreClient::GoToStoreDoorThenTakeProductsOrGoCheckout() {
    // Set before the walk because WalkTo leaves it alone on failure, and the retry needs it to
    // come back here.
    currentDestination = ClientDestionation::StoreDoor;
    if (WalkTo(*TheShop().DoorPoint, ClientDestionation::StoreDoor)) return;
    if (SpendTry()) ScheduleNextAction(HesitationSeconds);
}

void StoreClient::GoTakeProductsOrGoCheckout() {
    const int kinds = static_cast<int>(TheShop().GetAvailableProducts().size());
    // With 3 kinds on sale at level 12, the smaller of 4 and 5 is taken, so 4 is the most.
    const int most = std::min(kinds + 1, MostProductsForDriver(DataSaver::Instance()->GetStoreLevel()));
    if (!ClientManager::Instance()->GoToFirstShelf(*this, base::Random().Range(1, most + 1)))
        TryGoToCheckout();
}

bool StoreClient::GoToFirstCupboard(ShelvesList& section, int desiredCount) {
    // One product is taken per shelf visit, so the same number limits both the products and the
    // walks.
    productsToBuy = maxWents = desiredCount;
    ClientModel().Init(true);
    return GoToCupboard(section);
}

bool StoreClient::GoToCupboard(ShelvesList& section) {
    if (!WalkTo(*section.ClientPosition, ClientDestionation::Shelf)) return false;
    nextCupboard = section;
    ++doneWents;
    return true;
}

void StoreClient::ArriveAtShelf() {
    ClientModel().PlayIdle();
    // The cupboard may have been moved or packed away during the walk.
    const engine::Ref<engine::Node> spot = nextCupboard ? nextCupboard->ClientPosition : nullptr;
    // Either case uses up this visit: the destination is still Shelf, so the delayed action runs
    // FinishShelfVisit, which counts it as done.
    if (!spot || glm::distance(GetNode().Position(), spot->Position()) > ShelfReach) {
        return ScheduleNextAction(HesitationSeconds);
    }
    // At the default 360 degrees a second, a quarter turn takes 0.25 seconds.
    const float seconds = engine::Angle(GetNode().Forward(), spot->Forward()) / rotateSpeed;
    WalkingClient().TurnTo(spot->Rotation(), seconds).OnComplete([this] { TakeProduct(); });
}

void StoreClient::TakeProduct() {
    // The section can also vanish during the turn, so it is checked once more. Clearing the field
    // here ends this visit's hold on it.
    const engine::Ref<ShelvesList> section = std::exchange(nextCupboard, nullptr);
    if (!section) return ScheduleNextAction(HesitationSeconds);

    if (const auto product = section->GetRandomProductToBuy()) {
        ClientModel().PlayBuy();
        boughtProducts.push_back(product);
        // Both lists grow together, but this one keeps its entry after the product itself is gone.
        pdatas.push_back(product->ProductData());
        product->SetCurrentPrice();
        StartRoutine(PutIntoBag(product));
    } else if (HasSomethingToPayFor()) {
        ScheduleNextAction(DisappointmentSeconds);
    } else {
        // An empty shelf ends the visit of a client with nothing to pay for, even if more shelves
        // were planned.
        StartRoutine(LeaveAfter(DisappointmentSeconds));
    }
}

// Until it is in the hand the product still goes with its cupboard, which the player may pack away.
engine::Routine StoreClient::PutIntoBag(engine::Ref<ShopProduct> product) {
    co_await engine::Seconds(ReachSeconds);
    if (product) {
        engine::Node& item = product->GetNode();
        item.SetParent(HandProductPos.Get());
        engine::tween::LocalMove(item, {}, IntoHandSeconds);
        engine::tween::LocalRotateEuler(item, {}, IntoHandSeconds);
    }
    // The reference is tested again after each wait because the product can disappear in between.
    // The next action is scheduled either way, or the client would stand at the shelf for good.
    co_await engine::Seconds(ReachSeconds);
    if (product) {
        product->GetNode().SetParent(BoughtProductParent.Get());
        product->MoveTo(*BoughtProductParent, IntoBagSeconds, true);
    }
    ScheduleNextAction(IntoBagSeconds);
}

engine::Routine StoreClient::LeaveAfter(float delay) {
    co_await engine::Seconds(delay);
    ClientManager::Instance()->LeaveShop(*this);
}

void StoreClient::FinishShelfVisit() {
    ClientManager& manager = *ClientManager::Instance();
    // For 3 products, the count drops to 2 and then 1, each leading to another shelf, and the
    // third visit brings it to 0. If a queue cannot be joined, the retry passes through here
    // again.
    if (--productsToBuy >= 1 && doneWents < maxWents && manager.GoToNextShelf(*this)) return;
    if (HasSomethingToPayFor()) {
        TryGoToCheckout();
    } else {
        manager.LeaveShop(*this);
    }
}

// Emptied references do not count as products. A driver whose car was fueled or washed has a
// reason to queue even with an empty bag.
bool StoreClient::HasSomethingToPayFor() const {
    const bool carriesProducts = std::ranges::any_of(boughtProducts, &engine::Ref<ShopProduct>::Get);
    return carriesProducts || (clientCar && clientCar->FueledOrWashed());
}

void StoreClient::TryGoToCheckout() {
    // When SpendTry answers false the client is already leaving, so nothing more may be scheduled.
    if (ClientManager::Instance()->GoToCheckout(*this) || !SpendTry()) return;
    Complain(Localized(currentTriess % 2 == 1 ? "CLIENT_INFO_1" : "CLIENT_INFO_2"), ComplaintSeconds);
    ScheduleNextAction(nextTryTimeout);
}

bool StoreClient::SpendTry() {
    // With the default of 10, ten failures are forgiven and the eleventh sends the client away.
    // Failed walks to the door and failed attempts to queue share this count.
    if (currentTriess >= maxTries) {
        Complain(Localized("CLIENT_INFO_0"), ComplaintSeconds);
        ClientManager::Instance()->LeaveShop(*this);
        return false;
    }
    ++currentTriess;
    ClientModel().PlayIdle();
    return true;
}

bool StoreClient::GoToCheckout(Checkout& counter) {
    const auto spot = counter.GetNextQueuePosition();
    // The walk comes first, so a client without a path never takes up a place in the queue.
    if (!spot || !WalkTo(*spot, ClientDestionation::Checkout)) return false;
    counter.AddToQueue(*this);
    checkout = counter;
    return true;
}

bool StoreClient::MoveInQueue(const engine::Node& spot) {
    if (WalkTo(spot, ClientDestionation::Checkout)) return true;
    WalkingClient().RetryLater([this, &spot] {
        // The client may have started paying or left before the retry comes, and must not be
        // pulled back into the queue. The node behind spot has to outlive the wait.
        if (!whileCheckout && currentDestination == ClientDestionation::Checkout) MoveInQueue(spot);
    });
    return false;
}

void StoreClient::LeaveShop(const engine::Node& exit) {
    TakeBackPayment();
    UnequipGymBand();
    // Turns actions still waiting in NextActionAfter into no-ops.
    currentDestination = ClientDestionation::Exit;
    if (clientCar) {
        clientCar->GoHome();
    } else {
        WalkHome(exit.Position());
    }
}

// Does not use WalkTo, since arrival here destroys the client. The exit is held as a position, so
// later retries do not depend on its node.
void StoreClient::WalkHome(engine::Vec3 exit) {
    if (WalkingClient().TryMove(exit, [this] { GetNode().Destroy(); })) {
        ClientModel().PlayWalk();
    } else {
        WalkingClient().RetryLater([this, exit] { WalkHome(exit); });
    }
}

void StoreClient::UnequipGymBand() {
    // Clients without a band come through here too when they leave, so an empty list is normal.
    if (const auto worn = GymBandPos->Children(); !worn.empty()) worn.front()->Destroy();
}

}  // namespace game
