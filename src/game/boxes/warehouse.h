#pragma once

#include "game/interaction/interactable.h"

namespace game {

class CardboxGeneral;

/// A zone that turns the boxes put into it into stock. A tap opens the list of that stock.
class Warehouse final : public Interactable {
public:
    /// Turns the box into stock, unless it is empty, carried or already on its way out.
    static void Store(CardboxGeneral& box);

    void OnInteractionAction(InteractionSystem& system) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
