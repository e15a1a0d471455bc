#pragma once

#include "game/interaction/interactable.h"

namespace game {

class CardboxGeneral;

/// A zone that turns the boxes put into it into stock. A tap opens the list of that stock.
class Warehouse final : public Interactable {
public:
    /// Turns the box into stock, unless it is empty, carried or already on its way out.
    static void Store(CardboxGeneral& box);
    /// Adds the box's goods to the stock, leaving the box as it is; false, booking nothing, when it is empty.
    /// The caller must then take the box out of the world before the next save.
    static bool Book(const CardboxGeneral& box);

    void OnInteractionAction(InteractionSystem& system) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
