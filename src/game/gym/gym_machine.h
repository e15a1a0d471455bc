#pragma once

#include <map>

#include "game/furniture/furniture.h"
#include "game/gym/gym_machine_parts.h"

namespace game {

class GymMachineData;
struct GymMachineTrainingTypeData;

/// A machine that customers train on until it is dirty or broken. A long press cleans, repairs or moves it;
/// a short one edits its price.
class GymMachine final : public Furniture {
public:
    static constexpr int MinUsesBeforeBroke = 10;
    static constexpr int MaxUsesBeforeBroke = 14;
    static constexpr int MinUsesBeforeDirty = 5;
    static constexpr int MaxUsesBeforeDirty = 7;

    std::vector<engine::Ref<engine::Node>> MoveToClientPositions;  ///< From where a customer gets on.
    engine::Ref<engine::Node> defaultClientPositionOnTraining;
    std::map<const GymMachineTrainingTypeData*, engine::Ref<engine::Node>> clientPositionsPerTrainingType;
    std::vector<engine::Ref<GymMachineAdditionalAccessory>> additionalAccessories;
    engine::Ref<engine::Node> warning;  ///< Shown while dirty or broken.

    game::GymMachineData* GymMachineData() const;

    // Wear.
    int UsesCountToBroke() const { return usesCountToBroke; }
    int UsesCountToBeDirty() const { return usesCountToBeDirty; }
    bool IsBroken() const { return usesCountToBroke <= 0; }
    bool IsDirty() const { return usesCountToBeDirty <= 0; }
    /// Sets the uses left and shows what follows from them. It does not save.
    void SetWear(int usesToBroke, int usesToBeDirty);
    void SetIsBroken() { SetWear(0, usesCountToBeDirty); }
    void SetIsDirty() { SetWear(usesCountToBroke, 0); }
    void RepairMachine();
    void CleanMachine();

    // Customers.
    bool IsFree() const { return !storeClient; }
    engine::Ref<game::StoreClient> StoreClient() const { return storeClient; }
    engine::Ref<game::StoreClient> IncomingStoreClient() const { return incomingStoreClient; }
    /// Reserves the machine; an empty handle frees it.
    void SetIncomingClient(engine::Ref<game::StoreClient> client) { incomingStoreClient = std::move(client); }
    bool IsAvailableForClients() const { return !incomingStoreClient && IsUsable(); }
    bool CanClientUse(const game::StoreClient& client) const;
    void StartClientTraining(game::StoreClient& client, const GymMachineTrainingTypeData* training);

    void OnSpawnedForPlacement() override;
    void SetOnPlace() override;
    void SaveData(bool force) override;

    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;
    bool SupportsLongClick() override { return true; }
    void HandleLongClick() override;
    void LongClickEndBeforeFire(float heldSeconds) override;

private:
    bool IsUsable() const { return IsFree() && !grabbed && !IsDirty() && !IsBroken(); }
    void Service();
    engine::Routine Train(engine::Ref<engine::Node> spot, float seconds);
    void ReleaseClient(game::StoreClient& client);

    int usesCountToBroke = 0;
    int usesCountToBeDirty = 0;
    engine::Ref<game::StoreClient> storeClient, incomingStoreClient;
    bool completingLongClick = false;
};

}  // namespace game
