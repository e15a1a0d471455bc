/*
 * Runs a gym machine through reservation, training, wear and service. A customer reserves it
 * through incomingStoreClient, becomes storeClient when training starts, and is held in place by a
 * routine until the time is up. Each finished training takes one use off both counts, and at zero
 * the machine is closed to customers until a long press cleans or repairs it. Count changes go
 * through SetWear, which keeps the warning and the effects in step with them.
 */
#include "game/gym/gym_machine.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "game/gym/gym_machine_data.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/store_client.h"
#include "game/shoppers/walking_client.h"

namespace game {
namespace {

constexpr float LongestPriceTap = 0.3f;

}  // namespace

GymMachineData* GymMachine::GymMachineData() const {
    return dynamic_cast<game::GymMachineData*>(FurnitureData());
}

void GymMachine::SetWear(int usesToBroke, int usesToBeDirty) {
    usesCountToBroke = usesToBroke;
    usesCountToBeDirty = usesToBeDirty;
    warning->SetActive(IsBroken() || IsDirty());
    for (const auto& effect : GetNode().GetAllInChildren<GymMachineEffect>()) {
        // Effects of any type but Broke follow the dirt.
        effect->SetEffectActive(effect->Type == GymMachineEffectType::Broke ? IsBroken() : IsDirty());
    }
}

void GymMachine::RepairMachine() {
    SetWear(base::Random().Range(MinUsesBeforeBroke, MaxUsesBeforeBroke + 1), usesCountToBeDirty);
}

void GymMachine::CleanMachine() {
    SetWear(usesCountToBroke, base::Random().Range(MinUsesBeforeDirty, MaxUsesBeforeDirty + 1));
}

bool GymMachine::CanClientUse(const game::StoreClient& client) const {
    return incomingStoreClient == &client && IsUsable();
}

void GymMachine::StartClientTraining(game::StoreClient& client, const GymMachineTrainingTypeData* training) {
    // The reservation turns into use: IsFree is now false, which keeps others away, and the
    // cleared handle lets the next customer reserve once training ends.
    incomingStoreClient = nullptr;
    storeClient = client;
    if (!client.ClientModel().PlayAnimation(training->npcAnimationIndex, 0)) client.ClientModel().PlayIdle();
    for (const auto& accessory : additionalAccessories) accessory->TryEquipOnClient(client);
    // Walking is switched off so that it doesn't compete with Train, which sets the model's pose;
    // ReleaseClient switches it on again.
    client.WalkingClient().SetEnabled(false);

    const auto special = clientPositionsPerTrainingType.find(training);
    const bool hasSpecialSpot = special != clientPositionsPerTrainingType.end();
    StartRoutine(
        Train(hasSpecialSpot ? special->second : defaultClientPositionOnTraining, training->trainingTime));
}

engine::Routine GymMachine::Train(engine::Ref<engine::Node> spot, float seconds) {
    // The loop also ends when the handle becomes empty. Then nobody is left to release, and the
    // machine takes no wear.
    for (float trained = 0; storeClient && trained < seconds; trained += engine::Time().delta) {
        storeClient->ClientModel().GetNode().SetWorldPose(spot->WorldPose());
        co_await engine::NextFrame();
    }
    if (!storeClient) co_return;
    // The machine still counts as taken while the customer chooses what to do next, so it isn't
    // available for that choice.
    ReleaseClient(*storeClient);
    storeClient = nullptr;
    // A count of 1 drops to 0 and puts the machine out of use; a count already at 0 is raised to 1
    // first and so never goes negative.
    SetWear(std::max(usesCountToBroke, 1) - 1, std::max(usesCountToBeDirty, 1) - 1);
}

void GymMachine::ReleaseClient(game::StoreClient& client) {
    ClientModel& model = client.ClientModel();
    model.PlayIdle();
    // Training moved the model by its world pose, away from its parent node; zeroing the local
    // pose puts it back there.
    model.GetNode().SetLocalPosition({});
    model.GetNode().SetLocalRotation({});
    for (const auto& accessory : additionalAccessories) accessory->Unequip();
    client.WalkingClient().SetEnabled(true);
    client.RegisterCompletedTrainingAndChooseNextAction(*this);
}

void GymMachine::OnSpawnedForPlacement() {
    // Both counts start at 0, which means broken and dirty, so a new machine needs both calls.
    RepairMachine();
    CleanMachine();
}

void GymMachine::SetOnPlace() {
    Furniture::SetOnPlace();
    // StartMoving cleared this and the base class doesn't set it again.
    CanInteract = true;
}

void GymMachine::SaveData(bool force) {
    DataSaver::Instance()->SaveGymMachine(*this, force);
}

const ActionData* GymMachine::GetDefaultAction(InteractionSystem& system) {
    // Service tests in the same order, so the action shown is the one carried out. A machine both
    // dirty and broken is cleaned first and repaired by the next long press.
    if (IsDirty()) return system.GetAction(ActionType::CLEAN);
    if (IsBroken()) return system.GetAction(ActionType::REPAIR);
    return IsFree() ? system.GetAction(ActionType::MOVE) : nullptr;
}

void GymMachine::OnInteractionAction(InteractionSystem&) {
    base::LogInfo("Checking LONG CLICK {0}", engine::Time().now);
    // The flag is set only while HandleLongClick runs, so a call in that time is the finished
    // press and must not start another check.
    if (completingLongClick) return Service();
    StartLongClickCheck();
    ThePlayer().StartToolUse();
}

void GymMachine::HandleLongClick() {
    base::LogInfo("HANDLING LONG CLICK {0}", engine::Time().now);
    completingLongClick = true;
    InteractionSystem::Instance()->HandleLongClicked(*this);
    completingLongClick = false;
}

void GymMachine::Service() {
    // A machine in use is neither serviced nor moved.
    if (!IsFree()) return;
    if (IsDirty()) {
        CleanMachine();
    } else if (IsBroken()) {
        RepairMachine();
    } else {
        StartMoving();
    }
}

void GymMachine::LongClickEndBeforeFire(float heldSeconds) {
    ThePlayer().StopToolUse();
    // A tap of 0.2 s opens the price label; a press let go after 0.3 s or more, but before the
    // long press fires, only stops the tool.
    if (heldSeconds > 0 && heldSeconds < LongestPriceTap)
        GameManager::Instance()->ShowPriceChangeLabel(GymMachineData());
}

}  // namespace game
