/*
 * Runs a shopper's gym round as a chain of walks and timed steps: first to the band table, then
 * from machine to machine until the wish list is empty. Walks and delays go through the
 * StoreClient, which calls back according to its currentDestination, so that field has to say
 * GymMachine before a machine can be chosen. targetGymMachine links the steps: starting a walk
 * sets it, arrival checks it, and failure handling reads it to pick another type. A finished
 * training shortens the list and a second failure clears it; the empty list then sends the shopper
 * to the shelves or out.
 */
#include "game/shoppers/gym_visit.h"

#include <algorithm>

#include "game/environment/environment.h"
#include "game/gym/gym_band.h"
#include "game/gym/gym_machine.h"
#include "game/gym/gym_machine_data.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/store_client.h"
#include "game/strings/localization_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/utility/utils.h"
#include "wrenly/list_extensions.h"

namespace game {
namespace {

using Reason = ClientCantUseGymMachineTypes;
using Wrenly::Utils::ListExtensions::RandomItem;

constexpr float BandSeconds = 2;
constexpr float AfterBandSeconds = 0.25f;
constexpr float RestSeconds = 1;
constexpr float ComplaintSeconds = 4;
constexpr int FailuresToGiveUp = 2;

const GymMachineTypeData* TypeOf(const GymMachine& machine) {
    return machine.GymMachineData()->GymMachineType();
}

std::vector<engine::Ref<GymMachine>> AvailableMachines(const GymMachineTypeData* type) {
    auto machines = TheShop().GetAvailableGymMachines();
    std::erase_if(machines, [type](const auto& machine) { return TypeOf(*machine) != type; });
    return machines;
}

// Dirt is checked before breakage and occupancy, so a machine that is both dirty and occupied is
// reported as dirty. An empty reference, or a free machine that still refused the client, gives
// Unknown, which has no complaint text.
Reason WhyUnusable(const engine::Ref<GymMachine>& machine) {
    if (!machine) return Reason::Unknown;
    if (machine->IsDirty()) return Reason::GymMachineIsDirty;
    if (machine->IsBroken()) return Reason::GymMachineIsBroken;
    return machine->IsFree() ? Reason::Unknown : Reason::GymMachineIsOccupied;
}

const char* ComplaintAbout(Reason reason) {
    switch (reason) {
        case Reason::GymMachineIsDirty: return "This spot is so dirty! I don't wanna use it!";
        case Reason::GymMachineIsBroken: return "It seems this stop is broken! I don't wanna use it!";
        case Reason::GymMachineIsOccupied: return "My favorite spot is occupied! I don't like it!";
        case Reason::Unknown: break;
    }
    return nullptr;
}

}  // namespace

void GymVisit::Want(std::vector<const GymMachineTypeData*> types) {
    wantedGymMachines = std::move(types);
    doneGymMachinesData.clear();
}

bool GymVisit::Begin() {
    hasGymBand = false;
    return StartMoveToGymBandTable();
}

// Shuffles a copy of the table's points, so clients spread out, and settles on the first one with
// a path. The point is kept because the client later turns to match it.
bool GymVisit::StartMoveToGymBandTable() {
    auto points = TheShop().GymBandTable->NpcMovePoints;
    Utils::ShuffleList(points);
    for (const auto& point : points) {
        if (!client.WalkTo(*point, ClientDestionation::GymBandTable)) continue;
        gymBandTableTargetPoint = point;
        return true;
    }
    return false;
}

void GymVisit::ArriveAtBandTable() {
    if (hasGymBand) return;
    client.ClientModel().PlayGetGymBand();
    client.Face(*gymBandTableTargetPoint);
    engine::Sequence(client).AppendInterval(BandSeconds).AppendCallback([this] { TakeBand(); });
}

void GymVisit::TakeBand() {
    hasGymBand = true;
    engine::Node& band = Environment::Instance()->CreateGymBand();
    band.SetParent(client.GymBandPos.Get());
    band.SetLocalScale(engine::Vec3(1));
    band.SetWorldPose(client.GymBandPos->WorldPose());
    gymBandObject = band.Get<GymBandObject>();
    gymBandObject->OnSpawned();
    // No walk starts here. Setting the destination by hand makes the scheduled action call
    // ChooseNextMachine instead of walking to the table again.
    client.currentDestination = ClientDestionation::GymMachine;
    client.ScheduleNextAction(AfterBandSeconds);
}

void GymVisit::ChooseNextMachine() {
    if (wantedGymMachines.empty()) {
        // The list runs empty after the last training or after giving up. Only a client who has
        // trained at least once goes on to shop.
        if (doneGymMachinesData.empty()) return ClientManager::Instance()->LeaveShop(client);
        return client.GoTakeProductsOrGoCheckout();
    }
    targetGymMachine = nullptr;
    for (const GymMachineTypeData* type : wantedGymMachines) {
        targetGymMachine = RandomItem(AvailableMachines(type));
        if (targetGymMachine) break;
    }
    if (!targetGymMachine || !TryStartGoToGymMachine(*targetGymMachine)) {
        HandleCannotGoToWantedGymMachine(Reason::Unknown);
    }
}

// Stores the target before looking for a path, so that after a failure AlternativeType still knows
// which type to avoid. Spots are tried from the nearest in a straight line, and the machine is
// reserved only once a walk has begun.
bool GymVisit::TryStartGoToGymMachine(GymMachine& machine) {
    targetGymMachine = machine;
    auto spots = machine.MoveToClientPositions;
    std::ranges::sort(spots, {}, [from = client.GetNode().Position()](const auto& spot) {
        return glm::distance(from, spot->Position());
    });
    for (const auto& spot : spots) {
        if (!client.WalkTo(*spot, ClientDestionation::GymMachine)) continue;
        machine.SetIncomingClient(client);
        return true;
    }
    return false;
}

void GymVisit::ArriveAtMachine() {
    if (!targetGymMachine || !targetGymMachine->CanClientUse(client)) {
        return HandleCannotGoToWantedGymMachine(WhyUnusable(targetGymMachine));
    }
    const auto& trainings = targetGymMachine->GymMachineData()->TrainingTypesData();
    targetGymMachine->StartClientTraining(client, RandomItem(trainings));
}

void GymVisit::CompleteTraining(GymMachine& machine) {
    // Removes a single entry, so a type listed twice is trained twice.
    const auto wanted = std::ranges::find(wantedGymMachines, TypeOf(machine));
    if (wanted != wantedGymMachines.end()) wantedGymMachines.erase(wanted);
    doneGymMachinesData.push_back(machine.GymMachineData());
    client.ScheduleNextAction(RestSeconds);
}

void GymVisit::HandleCannotGoToWantedGymMachine(Reason reason) {
    CancelReservation();
    client.ClientModel().PlayIdle();
    // The count is not reset between machines. With the limit at 2, the first failure leads to
    // another attempt and the second empties the list, after which the scheduled ChooseNextMachine
    // ends the round.
    if (++cantUseGymMachineTries >= FailuresToGiveUp) {
        client.Complain("I don't have that much time. I can't wait", ComplaintSeconds);
        wantedGymMachines.clear();
        return client.ScheduleNextAction(RestSeconds);
    }
    if (const char* complaint = ComplaintAbout(reason)) {
        client.Complain(complaint, client.nextTryGetGymMachineTimeout - 1);
    }
    TryAnotherMachine();
}

void GymVisit::CancelReservation() {
    // By now the reservation may belong to another client, and then it has to stay.
    if (targetGymMachine && targetGymMachine->IncomingStoreClient() == &client) {
        targetGymMachine->SetIncomingClient(nullptr);
    }
}

void GymVisit::TryAnotherMachine() {
    if (const auto machines = AvailableMachines(AlternativeType()); !machines.empty()) {
        GymMachine& machine = *machines.front();
        if (TryStartGoToGymMachine(machine)) return;
        const std::string name = Localized(machine.GymMachineData()->GetName());
        client.Complain("Spot of " + name + " I wanna use but it is not reachable!", ComplaintSeconds);
    }
    client.ScheduleNextAction(client.nextTryGetGymMachineTimeout);
}

// Prefers a type other than the one that just failed. With A and B wanted, a failure at A gives B;
// with only A wanted it gives A again. Without a target, the first wanted type is returned.
const GymMachineTypeData* GymVisit::AlternativeType() const {
    const GymMachineTypeData* failed = targetGymMachine ? TypeOf(*targetGymMachine) : nullptr;
    for (const GymMachineTypeData* type : wantedGymMachines) {
        if (type != failed) return type;
    }
    return failed;
}

void GymVisit::OfferBand() {
    gymBandObject->Init(client);
    MainUi().ShowAvailableActions({});
    client.ClientModel().PlayGiveMoney();
    TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::ScanGymBand, false);
}

}  // namespace game
