#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/checkout/checkout_types.h"
#include "game/shoppers/gym_visit.h"

namespace game {

class Checkout;
class ClientCar;
class ClientModel;
class PaymentObject;
class ProductData;
class ShelvesList;
class ShopProduct;
class StoreClientGymMachineAccessoryJoint;
class WalkingClient;

BOOST_DEFINE_ENUM_CLASS(ClientDestionation, Shelf, Queue, Checkout, Exit, GymMachine, GymBandTable, StoreDoor)

/// One customer, on foot or the driver of a car: takes products from the shelves, queues, pays and leaves.
class StoreClient final : public engine::Component {
public:
    engine::Ref<engine::Node> BoughtProductParent;  ///< The shopping bag.
    engine::Ref<engine::Node> HandProductPos;
    engine::Ref<engine::Node> MoneyPos;
    engine::Ref<engine::Node> InfoPos;  ///< Speech bubbles hang here.
    engine::Ref<engine::Node> GymBandPos;
    engine::Ref<engine::Node> Pivot;
    std::vector<engine::Ref<StoreClientGymMachineAccessoryJoint>> GymMachineAccessoryJoints;

    float rotateSpeed = 360;   ///< Degrees a second when turning to a shelf.
    float nextTryTimeout = 2;  ///< Seconds between attempts to join a queue.
    int maxTries = 10;
    float nextTryGetGymMachineTimeout = 3;

    game::ClientModel& ClientModel();
    game::WalkingClient& WalkingClient();
    /// Empty for someone who came on foot.
    engine::Ref<game::ClientCar> ClientCar() const { return clientCar; }
    void SetClientCar(engine::Ref<game::ClientCar> car) { clientCar = std::move(car); }
    ClientDestionation CurrentDestination() const { return currentDestination; }
    /// Turns, where it stands, the way that `spot` faces.
    engine::Tween Face(const engine::Node& spot);

    // Shopping. A walk answers false, and changes nothing, when there is no path.
    bool GoToFirstCupboard(ShelvesList& section, int desiredCount);
    bool GoToCupboard(ShelvesList& section);
    void GoToStoreDoorThenTakeProductsOrGoCheckout();
    void LeaveShop(const engine::Node& exit);
    /// In the order taken. A scanned product reads as empty.
    const std::vector<engine::Ref<ShopProduct>>& BoughtProducts() const { return boughtProducts; }
    const std::vector<const ProductData*>& ProductsData() const { return pdatas; }

    // At the checkout.
    bool GoToCheckout(Checkout& counter);
    /// Without a path it answers false, and keeps trying.
    bool MoveInQueue(const engine::Node& spot);
    bool WhileCheckout() const { return whileCheckout; }
    /// True once all that the client brought, which may be nothing, is on the counter.
    bool HasLaidProductsDown() const { return laidProductsDown; }
    void EndCheckout() { whileCheckout = false; }
    void OnCheckoutOccupyByWorkerChanged(bool occupied) { UpdatePaymentObjectInteractionState(!occupied); }

    // Paying.
    void StartPayment();
    bool StartedPayment() const { return startedPayment; }
    /// Holds out cash at the pump or the wash.
    void StartMobilePayment(bool canInteract);
    /// The cash or card in the client's hand; empty once it has been taken.
    engine::Ref<game::PaymentObject> PaymentObject() const { return paymentObject; }
    void PayByCash(bool isMobilePayment, bool isUser);
    void PayByCard(engine::Node& card);

    // Speech bubbles. The thanks and the call for help stay until they are hidden.
    void ShowThanksForFueling();
    void ShowThanksForFuelingButLowAmount();
    void ShowThanksForFuelingButTooMuchAmount();
    void ShowFuelFailure();
    void ShowWashingFailure();
    void ShowFuelHelpFailure();
    void ShowNeedFuelingHelp();
    void HideAllInfosInstant();

    // The gym.
    void SetWantedTrainings(std::vector<const GymMachineTypeData*> types) { gym.Want(std::move(types)); }
    bool StartMovingToGetGymBand() { return gym.Begin(); }
    void RegisterCompletedTrainingAndChooseNextAction(GymMachine& machine) { gym.CompleteTraining(machine); }
    const std::vector<const GymMachineData*>& UsedGymMachines() const { return gym.UsedMachines(); }
    void StartGymBandScan() { gym.OfferBand(); }
    void OnGymBandScanned();
    void UnequipGymBand();

private:
    friend class GymVisit;

    void OnDestroy() override;

    bool WalkTo(const engine::Node& spot, ClientDestionation destination);
    void WalkHome(engine::Vec3 exit);
    void OnDestinationReached();
    void ScheduleNextAction(float delay);
    engine::Routine NextActionAfter(float delay);

    void ArriveAtShelf();
    void TakeProduct();
    engine::Routine PutIntoBag(engine::Ref<ShopProduct> product);
    engine::Routine LeaveAfter(float delay);
    void FinishShelfVisit();
    bool HasSomethingToPayFor() const;
    void GoTakeProductsOrGoCheckout();
    void TryGoToCheckout();
    /// False when the client's patience has run out, and it has left.
    bool SpendTry();

    void ArriveInQueue();
    void StartCheckout();
    void PlaceProducts();
    engine::Routine OfferPaymentOncePlayerIsSeated();
    void HoldOut(engine::Node& money, bool isMobilePayment, bool canInteract);
    void UpdatePaymentObjectInteractionState(bool canInteract);
    void HandOver();
    void BeginPaymentAtCheckout(CheckoutType type);
    void BookMobilePayment(bool isUser);
    void TakeBackPayment();

    void Complain(std::string_view text, std::optional<float> seconds);
    void Thank(std::string_view key);
    void ShowInfo(const std::string& text, std::optional<float> seconds);

    engine::Ref<game::WalkingClient> walkingClient;
    engine::Ref<game::ClientModel> clientModel;
    engine::Ref<game::ClientCar> clientCar;
    ClientDestionation currentDestination = ClientDestionation::Shelf;
    GymVisit gym{*this};

    engine::Ref<ShelvesList> nextCupboard;
    std::vector<engine::Ref<ShopProduct>> boughtProducts;
    std::vector<const ProductData*> pdatas;
    int productsToBuy = 1;
    int doneWents = 0;
    int maxWents = 10;
    int currentTriess = 0;  ///< Failed attempts to get on, over the whole visit.
    bool reachedDoor = false;

    engine::Ref<Checkout> checkout;
    engine::Ref<game::PaymentObject> paymentObject;
    engine::Ref<engine::Node> cardObj;  ///< The card, while it lies on the counter.
    bool whileCheckout = false;
    bool laidProductsDown = false;
    bool startedPayment = false;
};

}  // namespace game
