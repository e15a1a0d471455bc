#pragma once

#include "game/interaction/interactable.h"

namespace game {

/// Takes empty boxes, whether they are handed in or thrown at it.
class TrashBin final : public Interactable {
public:
    /// Unlike most things, the bin can be used with full hands.
    bool CanBeInteracted(InteractionSystem&) override { return CanInteract; }
    void OnInteractionAction(InteractionSystem& system) override;
    void OnCollisionEnter(engine::Collider& other) override;
};

}  // namespace game
