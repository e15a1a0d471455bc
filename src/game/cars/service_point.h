#pragma once

#include "base/event.h"
#include "game/interaction/interactable.h"

namespace engine {
class Spline;
}

namespace game {

/// A place where a car stops to be served: a pump or the wash. It takes taps only while a driver waits for
/// the player.
class ServicePoint : public Interactable {
public:
    engine::Ref<engine::Spline> InSpline;
    engine::Ref<engine::Spline> OutSpline;
    engine::Ref<engine::Node> NpcUsePosition;      ///< Where a driver stands to use it.
    engine::Ref<engine::Node> WorkerPosition;      ///< Where a worker waits for a car.
    engine::Ref<engine::Node> WorkerHelpPosition;  ///< Where a worker serves one.
    engine::Ref<engine::Node> arrow;

    base::Event<> OnPlayerInteraction;

    bool IsActive() const;
    bool IsOccupied() const { return isOccupied; }
    virtual void Release() { isOccupied = false; }

    void SetArrowActive(bool active);
    void SetEnablePlayerInteraction(bool enable) { CanInteract = enable; }
    void ClearOnPlayerInteractionAction() { OnPlayerInteraction.Clear(); }
    /// Shows the arrow and takes taps.
    void StartCallingPlayer();
    /// Undoes `StartCallingPlayer` and drops the tap handlers.
    void StopCallingPlayer();

    void OnInteractionAction(InteractionSystem&) override { OnPlayerInteraction.Raise(); }

protected:
    bool isOccupied = false;
};

}  // namespace game
