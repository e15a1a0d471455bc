#pragma once

#include "game/interaction/interactable.h"

namespace game {

class StoreClient;

/// A gym visitor's wrist band, which the player scans at the counter.
class GymBandObject final : public Interactable {
public:
    void OnSpawned() { CanInteract = false; }
    /// The visitor holds it out.
    void Init(StoreClient& client);

    void OnInteractionAction(InteractionSystem& system) override;

private:
    engine::Ref<StoreClient> storeClient;
};

/// Where gym visitors fetch their band.
class GymBandTable final : public engine::Component {
public:
    engine::Ref<engine::Node> NpcLookPoint;
    std::vector<engine::Ref<engine::Node>> NpcMovePoints;
};

}  // namespace game
