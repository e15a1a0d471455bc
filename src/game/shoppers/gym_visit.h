#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class GymBandObject;
class GymMachine;
class GymMachineData;
class StoreClient;
struct GymMachineTypeData;

enum class ClientCantUseGymMachineTypes {
    Unknown,
    GymMachineIsDirty,
    GymMachineIsBroken,
    GymMachineIsOccupied
};

/// A client's round of the gym: fetches a band, then goes from machine to machine until it has had enough.
class GymVisit {
public:
    explicit GymVisit(StoreClient& client) : client(client) {}

    void Want(std::vector<const GymMachineTypeData*> types);
    /// False when the band table cannot be reached.
    bool Begin();
    void CompleteTraining(GymMachine& machine);
    void OfferBand();
    const std::vector<const GymMachineData*>& UsedMachines() const { return doneGymMachinesData; }

    bool StartMoveToGymBandTable();
    void ArriveAtBandTable();
    void ChooseNextMachine();
    void ArriveAtMachine();

private:
    void TakeBand();
    bool TryStartGoToGymMachine(GymMachine& machine);
    void HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes reason);
    void TryAnotherMachine();
    const GymMachineTypeData* AlternativeType() const;
    void CancelReservation();

    StoreClient& client;
    std::vector<const GymMachineTypeData*> wantedGymMachines;
    std::vector<const GymMachineData*> doneGymMachinesData;
    engine::Ref<engine::Node> gymBandTableTargetPoint;
    engine::Ref<GymBandObject> gymBandObject;
    engine::Ref<GymMachine> targetGymMachine;
    int cantUseGymMachineTries = 0;
    bool hasGymBand = false;
};

}  // namespace game
