#pragma once

#include "game/interaction/interactable.h"

namespace game {

/// A part of a cupboard on which a long press starts moving the whole piece.
class FurnitureReplaceHelper : public Interactable {
public:
    void OnInteractionAction(InteractionSystem& system) override;
    bool SupportsLongClick() override { return true; }
    void HandleLongClick() override;
    /// Not with full hands, nor while the tutorial is still on the basics.
    bool ShouldDisplayLongClickInteractionHint() override;
};

}  // namespace game
