#pragma once

#include <map>
#include <string>

#include "base/event.h"
#include "engine/math/shapes.h"
#include "game/interaction/action_data.h"
#include "game/singleton/singleton.h"

namespace engine {
class Camera;
}

namespace game {

class CardboxGeneral;
class Checkout;
class Furniture;
class GrabbedObject;
class Interactable;
class Shelf;

/// The player's eye and hand: what is aimed at, what a tap does, and what is carried.
class InteractionSystem final : public Singleton<InteractionSystem> {
public:
    engine::Ref<engine::Node> RayStart;
    engine::Ref<engine::Node> RayPoint;  ///< The aim runs through it; it is also the aim's marker.
    engine::Ref<engine::Camera> PlayerCamera;
    engine::Ref<engine::Node> GrabPosition;  ///< The hand.
    float InteractionDistance = 30;
    float grabTime = 0.3f;
    ActionList objectActions;  ///< One for each action type.

    base::Event<ActionType> OnActionDone;
    base::Event<GrabbedObject&> OnObjectGrabbed;
    /// The object has left the hand in any way. It may be gone already.
    base::Event<engine::Ref<GrabbedObject>> OnGrabbedThrowed;

    /// Throws for a type that is not among `objectActions`.
    const ActionData* GetAction(ActionType type) const;
    /// Runs an action button.
    void PerformAction(ActionType type);
    void TriggerOnActionDone(ActionType type) const { OnActionDone.Raise(type); }

    /// A locked input neither aims nor taps.
    bool IsInputLocked() const { return inputLocked; }
    void LockInput(bool flag) { inputLocked = flag; }
    void ShowAim(bool flag);
    engine::Ref<Interactable> Focus() const { return toInteract; }
    /// What a tap at this point of the screen would act on: the focus, a thing that needs no aim, or nothing.
    engine::Ref<Interactable> ReachedByTap(engine::Vec2 point) const;
    engine::Ref<Shelf> GetCurrentShelf() const { return currentShelf; }
    /// How many pixels the pointer may stray during a timed press.
    float PressScope() const { return pressScope; }
    /// Starts moving the object if it is furniture and the hands are empty.
    void HandleLongClicked(Interactable& object);
    /// Puts the tool for the focused object's repair or cleaning into the hand.
    void UpdateToolActive();

    engine::Ref<GrabbedObject> GetGrabbedObject() const { return currentGrabbedObject; }
    engine::Ref<CardboxGeneral> GetGrabbedCardbox() const;
    /// Drops what is carried already. Without `defaultGrabHandling` the object positions itself.
    void GrabObject(GrabbedObject& object, bool defaultGrabHandling, bool instantMove);
    void ThrowGrabbedObject();
    /// Drops the object if it is the one carried.
    void LeaveGrabbed(GrabbedObject& object);
    /// Empties the hand and leaves the object to the caller.
    void ResetGrabbed();

    /// Where the player is seated, if anywhere.
    engine::Ref<Checkout> CurrentCheckout() const { return currentCheckout; }
    void SetCurrentCheckout(Checkout& checkout);
    bool CanScanProduct(engine::Ref<Checkout> checkout) const;

    /// Keeps the next message from being hidden at once by an aim that meets nothing.
    void ResetForNewMessage();
    bool CanHideMessage() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Ray AimRay() const;
    void UpdateFocus();
    void TakeFocus(Interactable& object);
    void RefuseFocus(Interactable& object);
    void DropFocus();
    void DescribeFocus(Interactable& object, const ActionData& action);
    void UpdateCurrentShelf(engine::Ref<Shelf> shelf);
    void Tap();
    void TapFocus();

    void Release(engine::Vec3 direction);
    void PerformCarriedAction(ActionType type);
    void OpenOrCloseCarried(bool open);
    void PlaceFurniture(Furniture& furniture);
    void PlaceOnShelf();
    void TryShowPriceEdit();
    void LeaveCheckout();

    std::map<ActionType, const ActionData*> actionsMap;
    engine::Ref<Interactable> toInteract;
    engine::Ref<GrabbedObject> currentGrabbedObject;
    engine::Ref<Shelf> currentShelf;
    engine::Ref<Checkout> currentCheckout;
    bool inputLocked = false;
    bool aimShowing = true;
    bool foundInteracted = false;  ///< The aim has met something since the last message.
    double messageTime = 0;
    float pressScope = 20;
};

}  // namespace game
