#pragma once

#include <optional>

#include "game/interaction/interactable.h"

namespace game {

class Shelf;

/// Something the player can carry.
class GrabbedObject : public Interactable {
public:
    engine::Ref<engine::Node> GrabedPosition;  ///< The point of the object that sits in the hand.
    float throwStrength = 200;

    bool IsGrabbed() const { return grabbed; }
    /// Where the object goes, seen from the hand.
    engine::Vec3 GetGrabShift() const;
    void Grab(bool instantMove);
    /// Hands the object back to physics with a push; a zero direction drops it.
    void ThrowAway(engine::Vec3 direction);
    void HandleCollider(bool isEnabled);

    /// Why nothing can be put on the shelf, or nothing when it can.
    virtual std::optional<std::string> GetCanPlaceInfo(Shelf&) { return std::nullopt; }
    virtual void PlaceItem(Shelf&) {}
    /// Runs an action button that the interaction system does not handle itself.
    virtual void PerformAction(ActionType) {}

    void OnInteractionAction(InteractionSystem& system) override;
    ActionList GetAvailableActions(InteractionSystem& system) override;

protected:
    bool grabbed = false;
};

}  // namespace game
