#pragma once

#include "game/interaction/interactable.h"

namespace game {

/// A zone that turns the boxes put into it into stock. A tap opens the list of that stock.
class Warehouse final : public Interactable {
public:
    void OnInteractionAction(InteractionSystem& system) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
